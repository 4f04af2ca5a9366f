#include "race/OpponentStandAside.h"

#include "platform/object/SceneObject.h"
#include "race/AiController.h"

void OpponentStandAside::OnActivate() {
  // The race gives the copy its opponent component before it switches the copy on.
  if (!GetComponent<AiController>()) return;
  SceneObject& opponent = Object();
  opponent.SetPosition(opponent.Position() + distance * opponent.Right());
}
