#pragma once
// A fresh engine per test, stepped in headless frames of exactly 1/60 s.
#include "platform/object/Engine.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kHeadlessFrameTicks);
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  Engine engine;
};
