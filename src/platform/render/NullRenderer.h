#pragma once
// The renderer of headless runs: draws nothing and can take no screenshot.
#include "platform/render/Renderer.h"

class NullRenderer : public Renderer {
public:
  void Draw(const FrameDescription& /*frame*/) override {}
  bool Screenshot(const std::string& path) override;
  bool DrawsPictures() const override { return false; }
};
