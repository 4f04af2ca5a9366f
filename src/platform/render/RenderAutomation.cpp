/*
 * Registers the screenshot command, whose handler draws through the render system and turns either
 * kind of failure into a ScriptFailure.
 */
#include "platform/render/RenderAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/object/Engine.h"
#include "platform/render/RenderSystem.h"

void AddRenderAutomation(Automation& automation, Engine& engine) {
  ScriptCommand command;
  command.usage = "screenshot FILE";
  command.minArgs = command.maxArgs = 1;
  // Paths may hold spaces.
  command.lastTakesRest = true;
  // The engine is captured by reference, so it must outlive the registered command.
  command.run = [&engine](const ScriptArgs& args) -> ScriptWait {
    RenderSystem& render = engine.Facility<RenderSystem>();
    // Checked first, so a headless run fails with advice on how to run instead of a pointer to the
    // log.
    if (!render.GetRenderer().DrawsPictures())
      throw ScriptFailure{"cannot take the screenshot '" + args[0] +
                          "': nothing is drawn in a headless run (run with --offscreen, or in a window)"};
    if (!render.Screenshot(args[0]))
      throw ScriptFailure{"the screenshot '" + args[0] + "' was not written (see the log for why)"};
    return nullptr;
  };
  automation.Commands().Add("screenshot", std::move(command));
}
