/*
 * Runs two independent effects when its object is shown: tweens slide the buttons in, and OnFrame
 * advances a fade by hand. OnActivate sets the starting opacity, the group and the speed before
 * StartFading raises `_isFading`. From then on each frame moves `_alpha` until it passes a
 * threshold, and onFadeCompleted stops the fade and runs the callbacks.
 */
#include "menu/MoveMe.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/OpacityGroup.h"

#include <spdlog/spdlog.h>

namespace {
// Each button starts its slide this much after the one before it.
constexpr float kSlideStagger = 0.05f;
// A fade ends just past these values rather than at 0 or 1, and the group keeps the opacity
// reached there.
constexpr float kFadedOut = 0.05f;
constexpr float kFadedIn = 0.95f;
}  // namespace

void MoveMe::OnActivate() {
  SlideIn();

  if (fadeType == eFadeType::fade_out)
    _alpha = 1.0f;
  else if (fadeType == eFadeType::fade_in)
    _alpha = 0.0f;

  _canvasGroup = GetComponent<OpacityGroup>();
  if (!_canvasGroup) spdlog::warn("MoveMe on '{}': no opacity group, the fade changes nothing", Object().name);
  // A duration of 0.5 s gives a speed of 2 per second. Zero or less would make no usable speed, so
  // the one already set stays.
  if (fadingDuration > 0.0f) fadeSpeed = 1.0f / fadingDuration;

  if (_startFadeOnShow) StartFading();
}

void MoveMe::SlideIn() {
  Tweens& tweens = Tweens::Of(GetEngine());
  // A row shown again before its last slide ended would take the mid-slide x as its resting place.
  for (TweenHandle& slide : slides_.running) slide.Kill(true);
  slides_.running.clear();
  for (std::size_t i = 0; i < button.size(); ++i) {
    SceneObject* object = button[i].Get();
    if (!object) {
      spdlog::warn("MoveMe on '{}': button {} is missing", Object().name, i);
      continue;
    }
    // The button's present x is the slide's target. Button 0 waits 0.05 s and button 1 waits 0.1
    // s; a missing button still uses up its turn in the stagger.
    slides_.running.push_back(tweens.MoveLocalX(*object, object->LocalPosition().x, time)
                                  .From(static_cast<float>(x))
                                  .SetDelay(static_cast<float>(i + 1) * kSlideStagger)
                                  .SetEase(easetype));
  }
}

void MoveMe::OnFrame() {
  if (!_isFading) return;
  const float change = static_cast<float>(Time().DeltaTime()) * fadeSpeed;
  bool ended = false;
  switch (fadeType) {
    case eFadeType::fade_out:
      _alpha -= change;
      ended = _alpha < kFadedOut;
      break;
    case eFadeType::fade_in:
      _alpha += change;
      ended = _alpha > kFadedIn;
      break;
  }
  if (ended) onFadeCompleted();
  setGroupAlpha();
}

void MoveMe::StartFading() {
  setGroupAlpha();
  _isFading = true;
}

void MoveMe::setGroupAlpha() {
  if (OpacityGroup* group = _canvasGroup.Get()) group->SetOpacity(_alpha);
}

void MoveMe::onFadeCompleted() {
  // The flag drops before the callbacks run, so a callback can start another fade without having
  // it cancelled here.
  _isFading = false;
  for (const auto& operation : onCompleteEvent)
    if (operation) operation();
}
