/*
 * Ties one offscreen drawing to each test's engine and fails the test in SetUp when no context
 * opened.
 */
#pragma once
// A fresh engine drawing offscreen into 640 × 360 pixels.
#include "support/EngineFixture.h"

#include "platform/render/gles/OffscreenDrawing.h"

class OffscreenFixture : public EngineFixture {
protected:
  static constexpr glm::ivec2 kSize{640, 360};

  void SetUp() override {
    ASSERT_TRUE(drawing.Ready()) << "expected an offscreen GL ES 3.0 context (EGL and Mesa; see the log for why not)";
  }
  Picture Shoot() { return drawing.Shoot(); }

  OffscreenDrawing drawing{engine, kSize};
  // Declared after drawing, since members initialise in declaration order.
  RenderSystem& render = drawing.Render();
};
