#include "promo/MoreGamesPopUP.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "promo/AdsetupValues.h"
#include "promo/PromoLink.h"

namespace {
constexpr float kSpringSeconds = 0.5f;

const PromoLink kPictureLinks[] = {
    {"MoreGamesBtn1", &AdsetupValues::MoreGamesImgLink1, "MoreGamesPopupClicked1"},
    {"MoreGamesBtn2", &AdsetupValues::MoreGamesImgLink2, "MoreGamesPopupClicked2"},
};
}  // namespace

void MoreGamesPopUP::OnActivate() {
  // The scale it is hidden at is its normal size: a spring cut short by a close was completed then.
  const glm::vec3 normal = Object().LocalScale();
  Tweens::Of(GetEngine())
      .Scale(Object(), normal, kSpringSeconds)
      .From(glm::vec3(0.0f, 0.0f, normal.z))
      .SetEase(Ease::Spring);
}

void MoreGamesPopUP::OnDeactivate() { Tweens::Of(GetEngine()).Kill(Object(), true); }

void MoreGamesPopUP::OnButtonClick(const std::string& BtnName) {
  if (BtnName == "CloseBtn")
    CloseMoreGamesPopup();
  else
    PromoLink::Open(kPictureLinks, BtnName, GetEngine());
}

void MoreGamesPopUP::CloseMoreGamesPopup() { Object().SetActive(false); }
