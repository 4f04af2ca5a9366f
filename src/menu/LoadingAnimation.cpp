/*
 * Turns the spinner every frame while a separate sequence cycles the text; either part may be
 * absent without stopping the other.
 */
#include "menu/LoadingAnimation.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstddef>

namespace {
constexpr float kSpinnerDegreesPerSecond = -500.0f;
}  // namespace

void LoadingAnimation::OnFirstFrame() { StartSequence(CycleText()); }

void LoadingAnimation::OnFrame() {
  // Scaling by the frame's time keeps the speed independent of the frame rate: a frame of 0.02 s
  // turns the spinner by -10 degrees.
  if (SceneObject* spinner = rotator.Get())
    spinner->Rotate({0.0f, 0.0f, static_cast<float>(Time().DeltaTime()) * kSpinnerDegreesPerSecond}, Space::Self);
}

Sequence LoadingAnimation::CycleText() {
  // The last step holds twice as long, so the full row of dots reads before the cycle starts over.
  static constexpr std::array<const char*, 4> kSteps{"Loading", "Loading.", "Loading..", "Loading..."};
  if (!LoadingText) spdlog::warn("LoadingAnimation on '{}': no text to cycle", Object().name);
  for (;;) {
    co_await NextFrame();
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
      if (Text* text = LoadingText.Get()) text->text = kSteps[step];
      const bool last = step + 1 == kSteps.size();
      // At the default 0.2 s the steps take 0.2, 0.2, 0.2 and 0.4 s, about one second per cycle.
      co_await Seconds(last ? 2.0 * intervalTime : intervalTime);
    }
  }
}
