/*
 * Derives one scale from the screen and reference sizes, then expresses the whole screen as a rect
 * in layout units centred on the origin.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
  if (screenMatch == ScreenMatch::Expand)
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float widthLog = std::log2(screenSize.x / referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution.y);
  // Blending logarithms multiplies rather than averages: scales 2 and 0.5 at match 0.5 give 1, not
  // 1.25.
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

UiRect Canvas::RootRect(glm::vec2 screenSize) const {
  const float scale = ScaleFactor(screenSize);
  const glm::vec2 half = screenSize / scale * 0.5f;
  glm::mat3 toScreen(1.0f);
  toScreen[0][0] = scale;
  toScreen[1][1] = scale;
  toScreen[2] = glm::vec3(screenSize * 0.5f, 1.0f);
  return {toScreen, -half, half};
}
