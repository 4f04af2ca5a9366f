/*
 * Advances the script, waits for HTTP work to go idle, then runs one frame of fixed length, until
 * script or engine ends.
 */
#include "app/HeadlessLoop.h"

#include "platform/automation/ScriptRunner.h"
#include "platform/http/HttpWorker.h"
#include "platform/object/Engine.h"

int RunHeadless(Engine& engine, ScriptRunner& script, const std::function<void()>& afterFrame) {
  while (script.Advance() && !engine.QuitRequested()) {
    HttpWorker::WaitUntilIdle();
    engine.RunFrame(kHeadlessFrameTicks);
    if (afterFrame) afterFrame();
  }
  return script.ExitStatus();
}
