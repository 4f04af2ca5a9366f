#pragma once
// A family's showroom page: the family's animals on a stage in front of the menu camera, one shown
// at a time. Arrows step through them with a pop-in (and a camera close-up for the tall ones, which
// ends when the page closes); the page shows the shown animal's price and either a buy button (not
// owned) or a select button (owned). Buying spends coins and marks the animal owned in the family's
// ownership string; selecting makes it the race's animal and goes on to the level selection.
//
// The three families' pages behave alike and differ only in their family (ShowroomPage.h).
#include "core/AnimalType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class Button;
class SceneObject;
class Text;

class AnimalShowroom : public Component {
public:
  // Showroom order; the ownership string has one character per animal.
  std::vector<Ref<SceneObject>> animalArray;
  // The shown animal (from 0).
  int animalIndex = 0;
  Ref<Button> nextBtn;
  Ref<Button> previousBtn;
  Ref<Button> selectBtn;
  Ref<Button> buyBtn;
  Ref<Text> priceText;
  int animalCost = 0;
  std::vector<int> animalCostArray;
  Ref<Text> totalCoinsText;
  // The balance as this page last read it from the store; buying tests and spends this value.
  int totalCoins = 0;
  std::string animalPurchasedStr;
  // Despite the name, each animal's local scale as found at an opening, appended at every opening;
  // the entries of the first opening are what stepping back restores.
  std::vector<glm::vec3> originalAnimalPosition;
  std::vector<int> zoomIndex;
  // The stage camera's home (StageCamera), where the camera stands for every animal not listed.
  glm::vec3 camOrignialPos{0.0f};
  glm::vec3 camZoomPos{0.0f};

  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kCameraMoveSeconds = 1.0f;

  AnimalType Family() const { return family_; }
  // The close-up camera position of a family's stage.
  static glm::vec3 CloseUpPosition(AnimalType family);

  void NextClick();
  void PreviousClick();
  void CheckBuyBtn();
  bool CarUnlockCheck(int index);
  void BuyClick();
  void SelectClick();
  void CheckCameraZoom();
  void UpdateCoinText();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

protected:
  explicit AnimalShowroom(AnimalType family) : family_(family) {}
  AnimalShowroom(const AnimalShowroom&) = default;
  // Sets the family's process-wide `_instance`.
  virtual void Publish() = 0;

private:
  SceneObject* Animal(int index) const;
  int LastIndex() const;
  void SetArrows();
  void PopIn(SceneObject& animal);
  void MoveCamera(const glm::vec3& position);

  AnimalType family_;
};
