/*
 * Registers a script command that queues a key press at once and returns a wait, which queues the
 * release once the frame counter has moved on.
 */
#include "platform/input/InputAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"

void AddInputAutomation(Automation& automation, Engine& engine) {
  ScriptCommand key;
  key.usage = "key back";
  key.minArgs = key.maxArgs = 1;
  key.check = [](const ScriptArgs& args) { return CheckChoice(args[0], {"back"}); };
  key.run = [&engine](const ScriptArgs&) -> ScriptWait {
    InputQueue& input = InputQueue::Of(engine);
    input.PushKey(InputKey::Back, true);
    // Down for the coming frame, up for the one after it.
    const std::int64_t frame = engine.Time().FrameCount();
    // Answers false until a later frame has begun: with 10 captured, it releases the key at 11.
    return [&engine, &input, frame] {
      if (engine.Time().FrameCount() <= frame) return false;
      input.PushKey(InputKey::Back, false);
      return true;
    };
  };
  automation.Commands().Add("key", std::move(key));
}
