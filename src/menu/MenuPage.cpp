#include "menu/MenuPage.h"

#include "ads/AdScript.h"
#include "menu/MenuUi.h"
#include "menu/PageHandler.h"
#include "menu/ShowroomPages.h"
#include "platform/object/Engine.h"
#include "platform/tween/Tweens.h"

#include <spdlog/spdlog.h>

namespace {
constexpr float kPopUpSeconds = 0.5f;
// Long after the pop-up's tween, whatever cut it short.
constexpr double kFullSizeAfterSeconds = 2.0;
}  // namespace

void MenuPage::OnCreate() { _instance = this; }

void MenuPage::OnActivate() {
  // Only the run's very first look at the menu is the main menu itself; from then on the player is
  // on the way to a race and lands on the chooser.
  if (!ShowroomPages::Existing().empty() || PageHandler::isGameManager)
    OpenAnimalTypes();
  else if (auto* ads = AdScript::_instance.Get())
    ads->RunActions(AdScript::myPage::menu, 1);
  UpdateCoinText();
}

void MenuPage::OpenAnimalTypes() {
  MenuUi::PlayClick("MenuPage");
  SceneObject* popup = animalTypes.Get();
  if (!popup) {
    spdlog::warn("MenuPage: no family chooser to open");
    return;
  }
  popup->SetActive(true);
  Tweens::Of(GetEngine())
      .Scale(*popup, popup->LocalScale(), kPopUpSeconds)
      .From(glm::vec3(0.0f))
      .SetEase(Ease::OutBack);
  CallLater(&MenuPage::VectorOne, kFullSizeAfterSeconds);
}

void MenuPage::VectorOne() {
  if (SceneObject* popup = animalTypes.Get()) popup->SetLocalScale(glm::vec3(1.0f));
}

void MenuPage::CloseAnimalTypePopup() {
  MenuUi::PlayClick("MenuPage");
  if (SceneObject* popup = animalTypes.Get()) popup->SetActive(false);
}

void MenuPage::UpdateCoinText() { MenuUi::ShowCoins(coinsText); }
