#include "menu/AnimalShowroom.h"

#include "ads/AdScript.h"
#include "core/FamilyCodes.h"
#include "core/GameEnum.h"
#include "core/Selection.h"
#include "menu/MenuUi.h"
#include "menu/PageHandler.h"
#include "menu/StageCamera.h"
#include "platform/object/Engine.h"
#include "platform/render/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <string>

namespace {
// The sign is tested before the cast, which would turn a negative index into a huge unsigned one.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }
}  // namespace

// These are fixed per family rather than derived from the animals, so moving a stage in the scene
// means changing its row here.
glm::vec3 AnimalShowroom::CloseUpPosition(AnimalType family) {
  switch (family) {
    case AnimalType::forestAnimals: return {2.5f, 2.0f, -54.0f};
    case AnimalType::africanAnimals: return {2.2f, 4.0f, -57.0f};
    case AnimalType::farmingAnimals: return {2.7f, 2.6f, -54.0f};
  }
  return {};
}

// [opening]

void AnimalShowroom::OnCreate() {
  Publish();
  // The stage camera's own home, not where it stands: a page first opened while another page's
  // close-up holds the camera would otherwise take that close-up for its view.
  camOrignialPos = StageCamera::HomeOfMainCamera(GetEngine(), Object().name.c_str());
  camZoomPos = CloseUpPosition(family_);
}

void AnimalShowroom::OnDeactivate() {
  // The other pages look from the stage camera's home: a close-up, or a move towards one, ends here.
  Camera* camera = Camera::Main(GetEngine());
  if (!camera || camera->IsDestroyPending()) return;
  Tweens::Of(GetEngine()).Kill(camera->Object());
  camera->Object().SetPosition(camOrignialPos);
}

void AnimalShowroom::OnActivate() {
  UpdateCoinText();
  animalPurchasedStr = Prefs::GetString(FamilyCodes::PurchasedKey(family_));
  for (const Ref<SceneObject>& animal : animalArray) {
    // A missing animal keeps its place in the list, so the entries stay in step with the indices.
    originalAnimalPosition.push_back(animal ? animal->LocalScale() : glm::vec3(1.0f));
    // Hiding the whole list first leaves just the chosen animal visible, whichever one was shown
    // when the page was last open.
    if (animal) animal->SetActive(false);
  }
  animalIndex = FamilyCodes::LatestBoughtIndex(family_);
  if (!InRange(animalIndex, animalArray.size())) {
    spdlog::error("{}: the latest-bought index {} names no animal of the page, showing the first", Object().name,
                  animalIndex);
    animalIndex = 0;
  }
  if (SceneObject* shown = Animal(animalIndex)) shown->SetActive(true);
  // This needs the final animalIndex, so it follows the range correction above.
  CheckBuyBtn();
  SetArrows();
  CheckCameraZoom();
  if (PageHandler* pages = PageHandler::_instance.Get())
    pages->animalpagetype = FamilyCodes::ToPageType(family_);
  else
    spdlog::warn("{}: no page handler to tell which showroom is open", Object().name);
  if (auto* ads = AdScript::_instance.Get()) ads->RunActions(AdScript::myPage::upgrade, 1);
}

void AnimalShowroom::SetArrows() {
  MenuUi::Show(previousBtn, animalIndex > 0);
  MenuUi::Show(nextBtn, animalIndex < LastIndex());
}

// [stepping]

SceneObject* AnimalShowroom::Animal(int index) const {
  return InRange(index, animalArray.size()) ? animalArray[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The size is cast before subtracting, so an empty list gives -1 instead of wrapping, and
// SetArrows then hides both arrows.
int AnimalShowroom::LastIndex() const { return static_cast<int>(animalArray.size()) - 1; }

// The animal's current scale is read as the target before the tween starts it from zero, so the
// scale must already be right when this is called.
void AnimalShowroom::PopIn(SceneObject& animal) {
  Tweens::Of(GetEngine())
      .Scale(animal, animal.LocalScale(), kPopInSeconds)
      .From(glm::vec3(0.0f))
      .SetEase(Ease::OutBack);
}

void AnimalShowroom::NextClick() {
  if (animalIndex < LastIndex()) {
    ++animalIndex;
    // Having stepped forward, there is an animal to go back to; the other arrow changes just on
    // reaching the end.
    MenuUi::Show(previousBtn, true);
    SceneObject* shown = Animal(animalIndex);
    if (shown) shown->SetActive(true);
    if (SceneObject* before = Animal(animalIndex - 1)) before->SetActive(false);
    if (shown) PopIn(*shown);
    if (animalIndex == LastIndex()) MenuUi::Show(nextBtn, false);
    CheckBuyBtn();
    CheckCameraZoom();
  }
  // This sits outside the range test, so a click at the last animal still triggers it.
  MenuUi::PlayRotate(Object().name.c_str());
}

void AnimalShowroom::PreviousClick() {
  if (animalIndex > 0) {
    // Stepping back from animal 3 makes the index 2: animal 2 is rescaled and shown, and animal 3,
    // now at index + 1, is hidden.
    --animalIndex;
    SceneObject* shown = Animal(animalIndex);
    // A pop-in cut short by stepping on left the animal small: start again from its real size.
    if (shown && InRange(animalIndex, originalAnimalPosition.size()))
      shown->SetLocalScale(originalAnimalPosition[static_cast<std::size_t>(animalIndex)]);
    MenuUi::Show(nextBtn, true);
    if (shown) shown->SetActive(true);
    if (SceneObject* after = Animal(animalIndex + 1)) after->SetActive(false);
    if (shown) PopIn(*shown);
    if (animalIndex == 0) MenuUi::Show(previousBtn, false);
    CheckBuyBtn();
    CheckCameraZoom();
  }
  MenuUi::PlayRotate(Object().name.c_str());
}

// [buying and choosing]

void AnimalShowroom::CheckBuyBtn() {
  if (InRange(animalIndex, animalCostArray.size())) {
    animalCost = animalCostArray[static_cast<std::size_t>(animalIndex)];
  } else {
    spdlog::error("{}: no price for animal {}", Object().name, animalIndex);
    animalCost = 0;
  }
  if (Text* price = priceText.Get()) price->text = std::to_string(animalCost);
  CarUnlockCheck(animalIndex);
}

// Reads ownership afresh from the store and shows exactly one of the two buttons' states as on. An
// index past the end of the string counts as not owned.
bool AnimalShowroom::CarUnlockCheck(int index) {
  animalPurchasedStr = Prefs::GetString(FamilyCodes::PurchasedKey(family_));
  const bool owned =
      InRange(index, animalPurchasedStr.size()) && animalPurchasedStr[static_cast<std::size_t>(index)] == '1';
  MenuUi::Show(selectBtn, owned);
  MenuUi::Show(buyBtn, !owned);
  return owned;
}

void AnimalShowroom::BuyClick() {
  if (totalCoins < animalCost) {
    spdlog::info("{}: {} coins do not buy animal {} at {}", Object().name, totalCoins, animalIndex, animalCost);
    MenuUi::SayWhy(GetEngine(), "Not enough coins");
    return;
  }
  if (!InRange(animalIndex, animalArray.size())) {
    spdlog::error("{}: there is no animal {} to buy", Object().name, animalIndex);
    return;
  }
  // Owned, paid for and remembered as the latest buy in one change of the store: a kill never leaves an
  // animal owned and not paid for, or paid for and not owned.
  const Prefs::Transaction buy;
  const std::string& key = FamilyCodes::PurchasedKey(family_);
  std::string owned = animalPurchasedStr;
  // A string shorter than the showroom (stored by hand, or by an older layout) has no place for the
  // animals past its end; they read as not owned, and the string grows to hold them all now.
  if (owned.size() < animalArray.size()) owned.resize(animalArray.size(), '0');
  owned[static_cast<std::size_t>(animalIndex)] = '1';
  if (!InRange(animalIndex, animalPurchasedStr.size()))
    spdlog::warn("{}: the ownership string \"{}\" has no place for animal {}; grown to \"{}\"", Object().name,
                 animalPurchasedStr, animalIndex, owned);
  Prefs::SetString(key, owned);
  animalPurchasedStr = Prefs::GetString(key);

  totalCoins -= animalCost;
  Prefs::SetInt(GameEnum::totalCoins, totalCoins);
  UpdateCoinText();
  CarUnlockCheck(animalIndex);
  FamilyCodes::LatestBoughtIndex(family_, animalIndex);
}

void AnimalShowroom::SelectClick() {
  Selection::animalTypeIndex = FamilyCodes::ToAnimalTypeIndex(family_);
  // The race takes the shown animal; the level selection is reached only through here.
  Selection::animalIndex = animalIndex;
  if (PageHandler* pages = PageHandler::_instance.Get())
    pages->Open_LevelSelection();
  else
    spdlog::warn("{}: no page handler to open the level selection", Object().name);
}

// [camera]

void AnimalShowroom::MoveCamera(const glm::vec3& position) {
  Camera* camera = Camera::Main(GetEngine());
  if (!camera) {
    spdlog::warn("{}: no main camera to move", Object().name);
    return;
  }
  Tweens& tweens = Tweens::Of(GetEngine());
  // A move still running towards another position would compete with the new one, so it is stopped
  // first and the latest request wins.
  tweens.Kill(camera->Object());
  tweens.Move(camera->Object(), position, kCameraMoveSeconds).SetEase(Ease::Linear);
}

// With entries 2 and 4, animal 4 first starts a move to rest, which the second entry replaces with
// the close-up; animal 3 is sent to rest by both. The return keeps later entries from undoing a
// close-up. An empty list leaves the camera where it is.
void AnimalShowroom::CheckCameraZoom() {
  for (int entry : zoomIndex) {
    if (entry == animalIndex) {
      MoveCamera(camZoomPos);
      return;
    }
    MoveCamera(camOrignialPos);
  }
}

void AnimalShowroom::UpdateCoinText() {
  totalCoins = Prefs::GetInt(GameEnum::totalCoins);
  MenuUi::ShowCoins(totalCoinsText);
}
