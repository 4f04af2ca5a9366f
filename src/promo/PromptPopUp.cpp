/*
 * Animates the prompt's background and panel on activation and cleans up on deactivation.
 * ShrinkAndClose starts the shrink and a delayed CloseMe; CloseMe deactivates the object, which
 * leads to OnDeactivate. Background and panel are each optional.
 */
#include "promo/PromptPopUp.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/PromoConfig.h"

namespace {
constexpr float kScaleInSeconds = 1.0f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
// Counted from the same moment as the 0.2 s shrink, which leaves 0.1 s between the panel's end and
// the hiding.
constexpr double kHideAfterShrinkStart = 0.3;
}  // namespace

void PromptPopUp::OnActivate() {
  Tweens& tweens = Tweens::Of(GetEngine());
  if (Image* bg = Bg.Get()) {
    // A fade still running would go on changing the opacity that the next line sets to 0.
    tweens.Kill(*bg);
    bg->SetOpacity(0.0f);
    tweens.Fade(*bg, 1.0f, kFadeInSeconds);
  }
  if (SceneObject* panel = popup.Get()) {
    tweens.Kill(*panel);
    tweens.Scale(*panel, glm::vec3(1.0f), kScaleInSeconds).From(glm::vec3(0.0f)).SetEase(Ease::OutBack);
  }
}

void PromptPopUp::OnDeactivate() {
  // A close still pending belongs to the showing that just ended, not to the next one.
  CancelCallLater(&PromptPopUp::CloseMe);
  Tweens& tweens = Tweens::Of(GetEngine());
  if (Image* bg = Bg.Get()) tweens.Kill(*bg);
  if (SceneObject* panel = popup.Get()) {
    tweens.Kill(*panel);
    // After a full shrink the panel stands at scale 0, so it has to be reset here.
    panel->SetLocalScale(glm::vec3(1.0f));
  }
}

void PromptPopUp::CloseMe() { Object().SetActive(false); }

void PromptPopUp::ShrinkAndClose() {
  if (SceneObject* panel = popup.Get()) {
    Tweens& tweens = Tweens::Of(GetEngine());
    // A close tapped during the 1 s scale-in must stop it first, or two tweens would drive the
    // same scale.
    tweens.Kill(*panel);
    tweens.Scale(*panel, glm::vec3(0.0f), kShrinkSeconds).SetEase(Ease::Linear);
  }
  CallLater(&PromptPopUp::CloseMe, kHideAfterShrinkStart);
}

void PromptPopUp::Describe(const Ref<Text>& description, std::string AdsetupValues::*configured) {
  if (Text* text = description.Get()) text->text = PromoConfig::Values().*configured + " ";
}
