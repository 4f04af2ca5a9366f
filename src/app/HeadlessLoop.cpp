#include "app/HeadlessLoop.h"

#include "platform/automation/ScriptRunner.h"
#include "platform/object/Engine.h"

int RunHeadless(Engine& engine, ScriptRunner& script) {
  while (script.Advance() && !engine.QuitRequested()) engine.RunFrame(kHeadlessFrameTicks);
  return script.ExitStatus();
}
