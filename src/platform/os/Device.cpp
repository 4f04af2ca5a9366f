#include "platform/os/Device.h"

#include "platform/os/DesktopSession.h"
#include "platform/os/UrlPolicy.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

void Device::OpenURL(const std::string& url) {
  if (const auto refusal = UrlPolicy::Refusal(url)) {
    spdlog::warn("Not opening the link \"{}\": {}", UrlPolicy::Printable(url), *refusal);
    refusedUrls_.push_back({url, *refusal});
    return;
  }
  openedUrls_.push_back(url);
  if (!DesktopSession::Exists()) {
    spdlog::info("Link {} kept: no desktop session to open it in", url);
    return;
  }
  spdlog::info("Opening link {}", url);
  // SDL starts the desktop's opener with the link as its one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("The desktop could not open {}: {}", url, SDL_GetError());
}
