#pragma once
// Where frames go: the GL ES back end, or the null renderer of headless runs. The render facility is
// the only caller.
#include "platform/render/FrameDescription.h"

#include <string>

class Renderer {
public:
  virtual ~Renderer() = default;
  virtual void Draw(const FrameDescription& frame) = 0;
  // Writes the frame just drawn as a PNG, before anything else is drawn or shown; false when it could
  // not.
  virtual bool Screenshot(const std::string& path) = 0;
  // Whether frames become pictures at all: a screenshot of a renderer that draws nothing cannot be had.
  virtual bool DrawsPictures() const { return true; }
};
