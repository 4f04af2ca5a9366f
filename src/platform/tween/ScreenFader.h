#pragma once
// The full-screen fade overlay: a colour laid over the whole view at some opacity, faded by the
// engine's tween pass. The renderer draws it on top of everything while its opacity is above 0.
#include "platform/object/Engine.h"
#include "platform/object/FrameSystem.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

class ScreenFader final : public FrameSystem {
public:
  explicit ScreenFader(Engine& engine) : time_(engine.Time()) {}

  // Covers the view at `fromOpacity` at once and fades to `toOpacity` over `duration` seconds, on
  // unscaled time if asked. A fade still running is replaced; its callback never runs.
  void Fade(float fromOpacity, float toOpacity, float duration, bool unscaled, std::function<void()> onComplete = {});

  float Opacity() const { return opacity_; }
  glm::vec3 Colour() const { return colour_; }
  void SetColour(const glm::vec3& colour) { colour_ = colour; }

  FramePlace Place() const override { return FramePlace::screenFader; }
  void AdvanceTweens(const GameTime& time) override;

private:
  const GameTime& time_;
  glm::vec3 colour_{0.0f};
  float opacity_ = 0.0f;
  std::shared_ptr<Tween> fade_;
};
