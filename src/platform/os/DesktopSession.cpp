/*
 * Answers from SDL's running video driver, so the result is false until SDL's video has been
 * initialised.
 */
#include "platform/os/DesktopSession.h"

#include <SDL.h>

#include <string_view>

bool DesktopSession::Exists() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  return name != "offscreen" && name != "dummy";
}
