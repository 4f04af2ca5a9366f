/*
 * Hides rate buttons in two ways: a button checks the rated flag when activated, and HideAll
 * sweeps the whole scene.
 */
#include "promo/CheckRateButton.h"

#include "core/GameEnumsData.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"

void CheckRateButton::OnActivate() {
  if (GameEnumsData::isRadeDone() == 1) Object().SetActive(false);
}

void CheckRateButton::HideAll(Engine& engine) {
  for (CheckRateButton* button : engine.FindObjectsOfType<CheckRateButton>(true)) button->Object().SetActive(false);
}
