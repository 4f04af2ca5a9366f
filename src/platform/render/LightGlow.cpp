/*
 * Lists the glow with the render facility, which keeps a bare pointer until deactivation.
 */
#include "platform/render/LightGlow.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

void LightGlow::OnActivate() { GetEngine().Facility<RenderSystem>().Add(this); }

void LightGlow::OnDeactivate() { GetEngine().Facility<RenderSystem>().Remove(this); }
