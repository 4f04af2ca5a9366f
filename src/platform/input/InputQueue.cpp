/*
 * Buffers pointer and key input between frames. Key changes are folded into one state per key at
 * the frame's input point, while pointer events are handed over whole to the caller that takes
 * them. While the application is paused, only releases get through.
 */
#include "platform/input/InputQueue.h"

#include "platform/object/Engine.h"

InputQueue& InputQueue::Of(Engine& engine) { return engine.Facility<InputQueue>(); }

void InputQueue::PushPointer(PointerPhase phase, int pointerId, glm::vec2 position) {
  pointers_.push_back({phase, pointerId, position});
}

void InputQueue::PushKey(InputKey key, bool down) { keyChanges_.push_back({key, down}); }

std::vector<PointerInput> InputQueue::TakePointerEvents() {
  std::vector<PointerInput> events = std::exchange(pointers_, {});
  if (!engine_.ApplicationPaused()) return events;
  // Downs and moves taken while paused are lost, not kept for later.
  std::erase_if(events, [](const PointerInput& input) { return input.phase != PointerPhase::Up; });
  for (PointerInput& input : events) input.phase = PointerPhase::Cancel;
  return events;
}

void InputQueue::DeliverPointerEvents() {
  // Pressed and released last one pass, so they are cleared even when no key changed.
  for (KeyState& state : keys_) state.pressed = state.released = false;
  for (const KeyChange& change : keyChanges_) {
    if (change.down && engine_.ApplicationPaused()) continue;
    KeyState& state = keys_[static_cast<std::size_t>(change.key)];
    // Key repeat sends more downs while held: only the first one is a press.
    if (change.down && !state.held) state.pressed = true;
    if (!change.down && state.held) state.released = true;
    state.held = change.down;
  }
  keyChanges_.clear();
}
