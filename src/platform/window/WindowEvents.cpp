/*
 * Sorts SDL events by type and forwards them to the input queue, the UI system or the engine.
 * Mouse and finger positions both pass through FromWindow, so they reach the queue in the same
 * pixel space the UI is given as its screen size. State kept between events is small: whether the
 * left button is down, which pointer id each finger holds, and whether the game is paused.
 */
#include "platform/window/WindowEvents.h"

#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: Mouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: Finger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event); break;
    case SDL_WINDOWEVENT: WindowChange(event); break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
    case SDL_QUIT: engine_.Quit(); break;
    default: break;
  }
}

// Flips y, then scales from window units to pixels. With a window of 1280x720 and a drawable of
// 2560x1440, the point (100, 20) becomes (100, 700) and then (200, 1400).
glm::vec2 WindowEvents::FromWindow(float x, float y) const {
  glm::ivec2 window{1}, drawable{1};
  SDL_GetWindowSize(window_, &window.x, &window.y);
  SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
  // The lower bound of 1 keeps a window of zero width or height from causing a division by zero.
  const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(glm::max(window, glm::ivec2(1)));
  return glm::vec2(x, static_cast<float>(window.y) - y) * scale;
}

void WindowEvents::Mouse(const SDL_Event& event) {
  InputQueue& input = InputQueue::Of(engine_);
  // SDL also reports touches as a mouse; they arrive as fingers already.
  if (event.type == SDL_MOUSEMOTION) {
    // Moves count only while the left button is held, so hovering pushes nothing.
    if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
      input.PushPointer(PointerPhase::Move, kMousePointerId,
                        FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    return;
  }
  // Leaving before mouseDown_ is set means another button cannot end or start a drag.
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
  input.PushPointer(mouseDown_ ? PointerPhase::Down : PointerPhase::Up, kMousePointerId,
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
}

void WindowEvents::Finger(const SDL_Event& event) {
  // ... and may report the mouse as a finger.
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  glm::ivec2 window{1};
  SDL_GetWindowSize(window_, &window.x, &window.y);
  // SDL gives finger positions as fractions of the window; FromWindow expects window units, so
  // (0.5, 0.25) in 1280x720 is passed as (640, 180).
  const glm::vec2 position =
      FromWindow(event.tfinger.x * static_cast<float>(window.x), event.tfinger.y * static_cast<float>(window.y));
  const int pointer = FingerPointer(event.tfinger.fingerId);
  const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
  InputQueue::Of(engine_).PushPointer(phase, pointer, position);
  // The id is released only after the Up was pushed with it; from then on a new finger may take
  // it.
  if (phase == PointerPhase::Up) fingers_.erase(event.tfinger.fingerId);
}

// Gives a finger the same id from its first event until its Up. A finger not yet known gets one
// whatever its phase.
int WindowEvents::FingerPointer(std::int64_t finger) {
  const auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  // The lowest id no finger down holds.
  int pointer = kMousePointerId + 1;
  // Starts at 1 and climbs past held ids: with 1 and 3 taken, a new finger gets 2.
  while (std::any_of(fingers_.begin(), fingers_.end(), [pointer](const auto& held) { return held.second == pointer; }))
    ++pointer;
  fingers_[finger] = pointer;
  return pointer;
}

void WindowEvents::Key(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  switch (event.key.keysym.sym) {
    // The repeated downs SDL sends for a held key are pushed as well.
    case SDLK_SPACE: InputQueue::Of(engine_).PushKey(InputKey::RaceControl, down); break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: InputQueue::Of(engine_).PushKey(InputKey::Back, down); break;
    default: break;
  }
}

void WindowEvents::WindowChange(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      glm::ivec2 drawable{1};
      // The event carries window units, so the pixel size is asked for afresh.
      SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
      UiSystem::Of(engine_).SetScreenSize(glm::vec2(drawable));
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST: Pause(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); break;
    // A browser tab that is hidden (another tab, the phone's home screen) and shown again.
    case SDL_WINDOWEVENT_HIDDEN: Pause(true); break;
    case SDL_WINDOWEVENT_SHOWN: Pause(false); break;
    case SDL_WINDOWEVENT_CLOSE: engine_.Quit(); break;
    default: break;
  }
}

void WindowEvents::Pause(bool paused) {
  // Focus and background events both come on a phone; the game hears each change once.
  if (paused == paused_) return;
  // One flag serves all sources and does not count them: after focus loss and hiding, the first
  // event that signals a return resumes the game.
  paused_ = paused;
  spdlog::info(paused ? "The game goes to the background: pausing" : "The game is back in front: resuming");
  engine_.SetApplicationPaused(paused);
}
