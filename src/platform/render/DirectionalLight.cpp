/*
 * Lists the light with the render system while active; its direction is the object's forward at
 * each call.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

glm::vec3 DirectionalLight::Direction() const { return Object().Forward(); }

void DirectionalLight::OnActivate() { GetEngine().Facility<RenderSystem>().Add(this); }

void DirectionalLight::OnDeactivate() { GetEngine().Facility<RenderSystem>().Remove(this); }
