#pragma once
// How many draw calls the frame being drawn has made: every pass counts its own, and the renderer
// takes the count at the end of the frame. A software rasterizer pays for each call, so the figure is
// watched (benchmarks, the log). Used on the GL thread only.
class DrawCalls {
public:
  static void Count(int calls = 1) { made_ += calls; }
  // The count since the last call.
  static int Take() {
    const int made = made_;
    made_ = 0;
    return made;
  }

private:
  static inline int made_ = 0;
};
