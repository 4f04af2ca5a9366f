#pragma once
// Turns SDL's events into what the engine understands: the mouse and fingers as pointers (screen
// pixels from the bottom-left, y up), Space as the race control, Escape and the phone's back key as
// the back key, focus loss and the phone going to the background as the application pausing (and
// back), size changes into the UI system, and the window closing as the end of the run.
#include <glm/glm.hpp>

#include <cstdint>
#include <map>

class Engine;
struct SDL_Window;
union SDL_Event;

class WindowEvents {
public:
  // Fingers get pointer ids from 1 up; the mouse is this one.
  static constexpr int kMousePointerId = 0;

  WindowEvents(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {}

  void Handle(const SDL_Event& event);

private:
  // From a point in the window's units, from its top-left corner.
  glm::vec2 FromWindow(float x, float y) const;
  void Mouse(const SDL_Event& event);
  void Finger(const SDL_Event& event);
  void Key(const SDL_Event& event);
  void WindowChange(const SDL_Event& event);
  void Pause(bool paused);
  int FingerPointer(std::int64_t finger);

  Engine& engine_;
  SDL_Window* window_;
  bool paused_ = false;
  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;
};
