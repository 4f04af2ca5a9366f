#pragma once
// Draws the eye to one button of a set: each time the set is shown a button chosen at random pulses
// its scale back and forth until the set is hidden again.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

class SceneObject;

class RandomButtonsTween : public Component {
public:
  std::vector<Ref<SceneObject>> buttons;
  int randomNum = 0;

  void OnActivate() override;
  void OnDeactivate() override;

private:
  SceneObject* Chosen() const;
};
