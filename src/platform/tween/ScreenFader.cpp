#include "platform/tween/ScreenFader.h"

#include "platform/tween/LerpTrack.h"

#include <utility>

namespace {

// The fader owns the tween that moves its opacity, so the tween never outlives it.
struct OverlayOpacity {
  using Value = float;
  float* opacity;
  Value Read() const { return *opacity; }
  void Set(Value value) const { *opacity = value; }
};

}  // namespace

void ScreenFader::Fade(float fromOpacity, float toOpacity, float duration, bool unscaled,
                       std::function<void()> onComplete) {
  if (fade_) fade_->End(false);
  auto track = std::make_unique<LerpTrack<OverlayOpacity>>(OverlayOpacity{&opacity_}, toOpacity);
  track->StartFrom(fromOpacity);
  fade_ = std::make_shared<Tween>(time_, nullptr, std::move(track), duration);
  fade_->SetUnscaled(unscaled);
  fade_->SetOnComplete(std::move(onComplete));
}

void ScreenFader::AdvanceTweens(const GameTime& /*time*/) {
  if (!fade_) return;
  // Held here: the completion callback may start the next fade, replacing `fade_`.
  const std::shared_ptr<Tween> running = fade_;
  if (!running->Advance() && fade_ == running) fade_.reset();
}
