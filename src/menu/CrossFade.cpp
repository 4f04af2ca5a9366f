/*
 * Drives an element's opacity through two chains of tweens and delayed calls. Showing the object
 * makes it transparent and schedules FadeIn; with loop set, FadeIn and FadeOut then keep
 * scheduling each other. FadeScreenIn and FadeScreenOut form a separate one-shot chain that acts
 * on the image even when a text is present. All of them end in FadeTo, which keeps one fade at a
 * time on an element.
 */
#include "menu/CrossFade.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

namespace {
constexpr float kScreenFadeSeconds = 0.5f;
constexpr double kScreenShownSeconds = 1.0;
}  // namespace

void CrossFade::OnCreate() {
  instance = this;
  thisImg = GetComponent<Image>();
  thisText = GetComponent<Text>();
}

void CrossFade::OnActivate() {
  // Zero seconds applies at once, so the element does not flash at its old opacity during the
  // delay.
  FadeElementTo(0.0f, 0.0f);
  CallLater(&CrossFade::FadeIn, delayTime);
}

void CrossFade::OnDeactivate() {
  // A hidden fader rests opaque: a blink still pending would fade it out meanwhile, and cut into the
  // delay of its next showing.
  CancelCallLater(&CrossFade::FadeIn);
  CancelCallLater(&CrossFade::FadeOut);
  FadeElementTo(1.0f, duration);
}

// With the default times the first fade-in starts at 0.5 s, the fade-out at 1.5 s and the next
// fade-in at 2.0 s, a cycle of waitTime plus duration. Clearing loop ends the blinking at the next
// fade-in, leaving the element opaque.
void CrossFade::FadeIn() {
  FadeElementTo(1.0f, duration);
  if (loop) CallLater(&CrossFade::FadeOut, waitTime);
}

void CrossFade::FadeOut() {
  FadeElementTo(0.0f, duration);
  CallLater(&CrossFade::FadeIn, duration);
}

void CrossFade::FadeScreenIn() {
  Object().SetActive(true);
  FadeScreenTo(1.0f);
  // The second counts from the start of the fade-in, so the image is fully opaque for about half
  // of it.
  CallLater(&CrossFade::FadeScreenOut, kScreenShownSeconds);
}

void CrossFade::FadeScreenOut() { FadeScreenTo(0.0f); }

Graphic* CrossFade::Element() const {
  if (Text* text = thisText.Get()) return text;
  return thisImg.Get();
}

void CrossFade::FadeTo(Graphic& element, float opacity, float seconds) {
  Tweens& tweens = Tweens::Of(GetEngine());
  // Needed for the immediate case too: a fade left running would overwrite the opacity set below.
  tweens.Kill(element);
  if (seconds <= 0.0f) {
    element.SetOpacity(opacity);
    return;
  }
  tweens.Fade(element, opacity, seconds).SetUnscaled();
}

void CrossFade::FadeScreenTo(float opacity) {
  if (Image* image = thisImg.Get())
    FadeTo(*image, opacity, kScreenFadeSeconds);
  else
    spdlog::warn("CrossFade on '{}': no screen image to fade", Object().name);
}

void CrossFade::FadeElementTo(float opacity, float seconds) {
  if (Graphic* element = Element())
    FadeTo(*element, opacity, seconds);
  else
    spdlog::warn("CrossFade on '{}': neither a text nor an image to fade", Object().name);
}
