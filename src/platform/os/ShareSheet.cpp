/*
 * Turns a send request into a clipboard copy and then a toast, leaving early where a step cannot
 * be done.
 */
#include "platform/os/ShareSheet.h"

#include "platform/object/Engine.h"
#include "platform/os/DesktopSession.h"
#include "platform/os/Toasts.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

ShareSheet& ShareSheet::Of(Engine& engine) { return engine.Facility<ShareSheet>(); }

void ShareSheet::StartActivity(const Intent& intent) {
  // Recorded before the checks, so the dump also shows requests that are refused or made without a
  // desktop.
  started_.push_back(intent);
  if (intent.action != Intent::ACTION_SEND) {
    spdlog::warn("Share sheet: no app takes the action {}", intent.action);
    return;
  }
  const std::string text = intent.Extra(Intent::EXTRA_TEXT);
  spdlog::info("Sharing \"{}\"", text);
  if (!DesktopSession::Exists()) return;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    spdlog::warn("Share sheet: the clipboard refused the text: {}", SDL_GetError());
    return;
  }
  Toasts::Of(engine_).Show(kCopiedToast);
}
