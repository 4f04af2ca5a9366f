#include "menu/CoinCountUp.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"
#include "race/SoundManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
constexpr float kBounce = 0.35f;           // the icon's swell at a tick
constexpr float kBounceSettleRate = 9.0f;  // per second
}  // namespace

void CoinCountUp::CountUp(int from, int to) {
  StopAllSequences();
  Show(from);
  // The page asks while it is coming on, before the text's object is: the count starts at the
  // text's next frame.
  pending_ = {from, to};
}

void CoinCountUp::Show(int coins) {
  if (Text* shown = text.Get()) shown->text = std::to_string(coins);
}

Sequence CoinCountUp::Count(int from, int to) {
  co_await Seconds(delay);
  const int steps = std::clamp(to - from, 0, maxSteps);
  for (int step = 1; step <= steps; ++step) {
    Show(from + static_cast<int>(static_cast<long long>(to - from) * step / steps));
    if (auto* sound = SoundManager::instance.Get()) sound->PlayCoinSound();
    bounce_ = kBounce;
    co_await Seconds(duration / static_cast<float>(steps));
  }
  Show(to);
}

void CoinCountUp::OnFrame() {
  if (pending_) {
    StartSequence(Count(pending_->first, pending_->second));
    pending_.reset();
  }
  SceneObject* icon = coinIcon.Get();
  if (!icon) return;
  bounce_ -= bounce_ * std::min(1.0f, kBounceSettleRate * static_cast<float>(Time().DeltaTime()));
  icon->SetLocalScale(glm::vec3(1.0f + bounce_));
}
