/*
 * Deactivates the component's own object on activation when isRadeDone() reads exactly 1.
 */
#include "promo/CheckRateButton.h"

#include "core/GameEnumsData.h"
#include "platform/object/SceneObject.h"

void CheckRateButton::OnActivate() {
  if (GameEnumsData::isRadeDone() == 1) Object().SetActive(false);
}
