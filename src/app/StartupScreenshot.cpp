/*
 * Requests one screenshot at frame 30, or at the end of a shorter run that drew something; taken_
 * blocks a second.
 */
#include "app/StartupScreenshot.h"

#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

void StartupScreenshot::AfterFrame(Engine& engine) {
  if (engine.Time().FrameCount() >= kAfterFrames) Take(engine);
}

void StartupScreenshot::AtEnd(Engine& engine) {
  if (engine.Time().FrameCount() > 0) Take(engine);
}

void StartupScreenshot::Take(Engine& engine) {
  if (path_.empty() || taken_) return;
  taken_ = true;
  engine.Facility<RenderSystem>().Screenshot(path_);
}
