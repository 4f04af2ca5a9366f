/*
 * Lists the lamp, by bare pointer, with the render facility from activation until deactivation
 * removes it.
 */
#include "platform/render/SpotLight.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

glm::vec3 SpotLight::Direction() const { return Object().Forward(); }

void SpotLight::OnActivate() { GetEngine().Facility<RenderSystem>().Add(this); }

void SpotLight::OnDeactivate() { GetEngine().Facility<RenderSystem>().Remove(this); }
