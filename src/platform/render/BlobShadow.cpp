/*
 * Keeps the component on the render system's shadow list from activation until deactivation.
 */
#include "platform/render/BlobShadow.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

void BlobShadow::OnActivate() { GetEngine().Facility<RenderSystem>().Add(this); }

void BlobShadow::OnDeactivate() { GetEngine().Facility<RenderSystem>().Remove(this); }
