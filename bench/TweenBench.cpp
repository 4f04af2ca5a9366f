/*
 * Measures how long the engine needs to advance 10,000 tweens in one frame. Setup spreads them
 * evenly over four kinds, 2,500 each of move, scale, rotate and fade, and makes each loop for ever
 * so that the load stays the same however many frames are timed. One frame runs before the timing,
 * and the result is also reported as tweens per second.
 */
#include "platform/object/Engine.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace {

// Something to fade: the tween works on an opacity that starts at 1, through this getter and
// setter.
class Glow : public Component {
public:
  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = value; }
  float opacity = 1.0f;
};

// One frame of a busy screen: 10,000 endless tweens of every common kind, each on its own object.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
  Engine engine;
  Tweens& tweens = Tweens::Of(engine);
  for (int i = 0; i < 10'000; ++i) {
    SceneObject& object = *engine.CreateObject("tweened");
    // Fifty different durations, from 0.5 to 0.99 s, keep the loops from all turning round in the
    // same frame.
    const float duration = 0.5f + 0.01f * static_cast<float>(i % 50);
    switch (i % 4) {
      case 0:
        tweens.MoveLocal(object, glm::vec3(1.0f, 2.0f, 3.0f), duration)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        tweens.Scale(object, glm::vec3(1.2f), duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        break;
      case 2:
        // From sets the start, so the object swings between -30° and 30° instead of starting from
        // its current angle.
        tweens.RotateLocalAxis(object, Tweens::Axis::Z, 30.0f, duration).From(-30.0f).SetLoops(-1, LoopType::Yoyo);
        break;
      default:
        // The one kind that runs on unscaled time and jumps back to its start on each loop, so
        // those two paths are measured as well.
        tweens.Fade(*object.AddComponent<Glow>(), 0.0f, duration).SetUnscaled().SetLoops(-1, LoopType::Restart);
        break;
    }
  }
  engine.RunFrame(kHeadlessFrameTicks);
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
