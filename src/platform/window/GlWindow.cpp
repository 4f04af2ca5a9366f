/*
 * Opens the SDL window with its GL context, passes on its events and shows its frames. Open builds
 * the parts in order and, when a later one fails, undoes the earlier ones, so a GlWindow exists
 * only once window and context both do. Events wait in a list from Take until PollPlatformEvents
 * gives them to WindowEvents in order of arrival. The constructor registers the object with the
 * engine, and the destructor removes it before tearing down what it uses.
 */
#include "platform/window/GlWindow.h"

#include "platform/object/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/WindowEvents.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <spdlog/spdlog.h>

namespace {

const char* GlText(GLenum name) {
  // glGetString gives null when it cannot answer, and a null must not reach the log's formatting.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(Engine& engine, const WindowOptions& options) {
  // SDL picks its driver when the video system starts, so the hint comes first; override priority
  // beats an environment variable.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    spdlog::error("The video system could not start: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes while creating the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    spdlog::error("The window could not be opened ({} video driver): {}", driver ? driver : "no", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    spdlog::error("No OpenGL ES 3.0 context could be made: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (SDL_GL_SetSwapInterval(1) != 0) spdlog::info("No vsync on this display: {}", SDL_GetError());
  spdlog::info("Drawing with {} on {} through SDL's {} video driver", GlText(GL_VERSION), GlText(GL_RENDERER),
               SDL_GetCurrentVideoDriver());
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<GlWindow>(new GlWindow(engine, window, context));
}

GlWindow::GlWindow(Engine& engine, SDL_Window* window, void* context)
    : engine_(engine), window_(window), context_(context), events_(std::make_unique<WindowEvents>(engine, window)) {
  UiSystem::Of(engine).SetScreenSize(glm::vec2(DrawableSize()));
  engine.AddSystem(this);
}

GlWindow::~GlWindow() {
  engine_.RemoveSystem(this);
  // WindowEvents holds the raw window pointer, so it goes before the window, as does the context.
  events_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void GlWindow::Take(const SDL_Event& event) { taken_.push_back(event); }

void GlWindow::PollPlatformEvents() {
  // Handle must not lead back to Take: growing the list would invalidate this loop.
  for (const SDL_Event& event : taken_) events_->Handle(event);
  taken_.clear();
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }
