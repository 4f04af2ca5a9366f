#pragma once
// The game's window through SDL2: resizable, with an OpenGL ES 3.0 context (the API phones have) and
// vsync where the driver offers it. Offscreen, it draws through SDL's "offscreen" video driver (EGL
// with Mesa's software renderer): a real GL context with no display, for screenshots. The window
// reports its size in pixels to the UI system, at once and after every change. The platform's loop
// hands it SDL's events between frames (Take); it hands what they say (input, pause and resume,
// closing) to the engine at the platform-events point of the next frame.
#include "platform/object/FrameSystem.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class Engine;
class WindowEvents;
struct SDL_Window;
union SDL_Event;

struct WindowOptions {
  std::string title = "Animal Obstacle Race";
  glm::ivec2 size{1280, 720};
  bool offscreen = false;
};

class GlWindow final : public FrameSystem {
public:
  // Null, with the reason logged, when no window or no GL ES 3.0 context can be had.
  static std::unique_ptr<GlWindow> Open(Engine& engine, const WindowOptions& options);
  ~GlWindow() override;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // In screen pixels (on a high-density screen, more than the window's own units).
  glm::ivec2 DrawableSize() const;
  void Take(const SDL_Event& event);
  FramePlace Place() const override { return FramePlace::window; }
  void PollPlatformEvents() override;
  // Shows the frame just drawn (waits for the display's refresh with vsync).
  void Present();

private:
  GlWindow(Engine& engine, SDL_Window* window, void* context);

  Engine& engine_;
  SDL_Window* window_;
  void* context_;
  std::unique_ptr<WindowEvents> events_;
  std::vector<SDL_Event> taken_;
};
