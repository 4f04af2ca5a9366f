/*
 * Keeps the component on the render system's mesh list from activation until deactivation.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

void MeshRenderer::OnActivate() { GetEngine().Facility<RenderSystem>().Add(this); }

void MeshRenderer::OnDeactivate() { GetEngine().Facility<RenderSystem>().Remove(this); }
