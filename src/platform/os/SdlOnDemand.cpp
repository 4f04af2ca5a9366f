// SDL2's functions the game calls, loaded with the library the first time one is called (see
// OnDemandLibrary.h): SDL and the display and sound libraries it brings are loaded only by a run that
// opens a window, draws offscreen, plays through the sound card or looks up the per-user data folder.
// Each answers as SDL does when it fails while the library cannot be loaded; SDL_GetError then says why.
#include "platform/os/OnDemandLibrary.h"

#include <SDL.h>

#include <string>

namespace {

OnDemandLibrary& Sdl() {
  static OnDemandLibrary library("libSDL2-2.0.so.0", "SDL2 (window, sound card, desktop)");
  return library;
}

}  // namespace

#define AR_SDL_FORWARD(name, fallback, ...) \
  OnDemandLibrary::Forward<&name>(Sdl(), #name, fallback __VA_OPT__(, ) __VA_ARGS__)

extern "C" {

// Nothing was started in a library that was never loaded; asking must not load it.
Uint32 SDL_WasInit(Uint32 flags) { return Sdl().Loaded() ? AR_SDL_FORWARD(SDL_WasInit, 0, flags) : 0; }

const char* SDL_GetError(void) {
  if (const auto real = OnDemandLibrary::Real<&SDL_GetError>(Sdl(), "SDL_GetError")) return real();
  static thread_local std::string failure;
  failure = Sdl().Failure();
  return failure.c_str();
}

int SDL_InitSubSystem(Uint32 flags) { return AR_SDL_FORWARD(SDL_InitSubSystem, -1, flags); }
void SDL_QuitSubSystem(Uint32 flags) { AR_SDL_FORWARD(SDL_QuitSubSystem, 0, flags); }
SDL_bool SDL_SetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
  return AR_SDL_FORWARD(SDL_SetHintWithPriority, SDL_FALSE, name, value, priority);
}
int SDL_PollEvent(SDL_Event* event) { return AR_SDL_FORWARD(SDL_PollEvent, 0, event); }
void SDL_free(void* memory) { AR_SDL_FORWARD(SDL_free, 0, memory); }
char* SDL_GetPrefPath(const char* org, const char* app) { return AR_SDL_FORWARD(SDL_GetPrefPath, nullptr, org, app); }
int SDL_OpenURL(const char* url) { return AR_SDL_FORWARD(SDL_OpenURL, -1, url); }
int SDL_SetClipboardText(const char* text) { return AR_SDL_FORWARD(SDL_SetClipboardText, -1, text); }

// The window and its GL context.
const char* SDL_GetCurrentVideoDriver(void) {
  return Sdl().Loaded() ? AR_SDL_FORWARD(SDL_GetCurrentVideoDriver, nullptr) : nullptr;
}
int SDL_GL_SetAttribute(SDL_GLattr attribute, int value) {
  return AR_SDL_FORWARD(SDL_GL_SetAttribute, -1, attribute, value);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  return AR_SDL_FORWARD(SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { AR_SDL_FORWARD(SDL_DestroyWindow, 0, window); }
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) { AR_SDL_FORWARD(SDL_GetWindowSize, 0, window, w, h); }
SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) { return AR_SDL_FORWARD(SDL_GL_CreateContext, nullptr, window); }
void SDL_GL_DeleteContext(SDL_GLContext context) { AR_SDL_FORWARD(SDL_GL_DeleteContext, 0, context); }
int SDL_GL_SetSwapInterval(int interval) { return AR_SDL_FORWARD(SDL_GL_SetSwapInterval, -1, interval); }
void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
  AR_SDL_FORWARD(SDL_GL_GetDrawableSize, 0, window, w, h);
}
void SDL_GL_SwapWindow(SDL_Window* window) { AR_SDL_FORWARD(SDL_GL_SwapWindow, 0, window); }

// The sound card.
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowedChanges) {
  return AR_SDL_FORWARD(SDL_OpenAudioDevice, 0, device, iscapture, desired, obtained, allowedChanges);
}
void SDL_CloseAudioDevice(SDL_AudioDeviceID device) { AR_SDL_FORWARD(SDL_CloseAudioDevice, 0, device); }
void SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pauseOn) {
  AR_SDL_FORWARD(SDL_PauseAudioDevice, 0, device, pauseOn);
}
void SDL_LockAudioDevice(SDL_AudioDeviceID device) { AR_SDL_FORWARD(SDL_LockAudioDevice, 0, device); }
void SDL_UnlockAudioDevice(SDL_AudioDeviceID device) { AR_SDL_FORWARD(SDL_UnlockAudioDevice, 0, device); }
const char* SDL_GetCurrentAudioDriver(void) {
  return Sdl().Loaded() ? AR_SDL_FORWARD(SDL_GetCurrentAudioDriver, nullptr) : nullptr;
}

}  // extern "C"
