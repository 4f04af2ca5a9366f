#pragma once
// The pointer and key input of one engine. The window (and automation scripts) push what happened;
// the UI takes the pointer events once per frame, and components ask about keys during the frame.
// While the application is paused (in the background, or behind a full-screen ad) the game is not in
// front: nothing new is pressed, and what was held is let go.
// Main thread only: the window polls on it and scripts run between frames.
#include "platform/input/InputKey.h"
#include "platform/input/PointerInput.h"
#include "platform/object/FrameSystem.h"

#include <array>
#include <vector>

class Engine;

class InputQueue final : public FrameSystem {
public:
  explicit InputQueue(Engine& engine) : engine_(engine) {}
  static InputQueue& Of(Engine& engine);

  void PushPointer(PointerPhase phase, int pointerId, glm::vec2 position);
  void PushKey(InputKey key, bool down);

  // The pointer events pushed since the last call, oldest first.
  std::vector<PointerInput> TakePointerEvents();

  // Key state as of this frame's input point: pressed and released tell what changed this frame
  // (both, for a tap shorter than a frame), held what the key ended up as.
  bool KeyHeld(InputKey key) const { return State(key).held; }
  bool KeyPressedThisFrame(InputKey key) const { return State(key).pressed; }
  bool KeyReleasedThisFrame(InputKey key) const { return State(key).released; }

  // Keys pushed before this point of the frame count for this frame: the window has polled by now.
  FramePlace Place() const override { return FramePlace::input; }
  void DeliverPointerEvents() override;

private:
  struct KeyChange {
    InputKey key;
    bool down;
  };
  struct KeyState {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };
  static constexpr std::size_t kKeyCount = 2;
  static_assert(static_cast<std::size_t>(InputKey::RaceControl) + 1 == kKeyCount, "one state per key");

  const KeyState& State(InputKey key) const { return keys_[static_cast<std::size_t>(key)]; }

  Engine& engine_;
  std::vector<PointerInput> pointers_;
  std::vector<KeyChange> keyChanges_;
  std::array<KeyState, kKeyCount> keys_{};
};
