#include "menu/ButtonClickEffect.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <spdlog/spdlog.h>

namespace {
const glm::vec3 kPunchAmount{0.2f, 0.2f, 0.0f};
constexpr float kPunchSeconds = 0.5f;
}  // namespace

void ButtonClickEffect::OnFirstFrame() {
  _img = GetComponent<Image>();
  if (!_img) spdlog::warn("ButtonClickEffect on '{}': no image, presses will not punch", Object().name);
}

void ButtonClickEffect::OnDeactivate() {
  if (Image* image = _img.Get()) image->pressed = false;
}

void ButtonClickEffect::OnPointerDown(const PointerEvent& /*event*/) {
  Tweens& tweens = Tweens::Of(GetEngine());
  Image* image = _img.Get();
  if (!image || !image->raycastTarget) return;
  image->pressed = true;
  // A punch on top of a running tween would take the mid-tween scale as its rest and keep it.
  if (tweens.IsTweening(Object())) return;
  tweens.PunchScale(Object(), kPunchAmount, kPunchSeconds).SetUnscaled();
}

void ButtonClickEffect::OnPointerUp(const PointerEvent& /*event*/) {
  if (Image* image = _img.Get()) image->pressed = false;
}
