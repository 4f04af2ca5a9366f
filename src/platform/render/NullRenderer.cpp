/*
 * Answers each screenshot request with a logged warning and false.
 */
#include "platform/render/NullRenderer.h"

#include <spdlog/spdlog.h>

bool NullRenderer::Screenshot(const std::string& path) {
  spdlog::warn("Nothing is drawn without a window, so the screenshot '{}' was not written", path);
  return false;
}
