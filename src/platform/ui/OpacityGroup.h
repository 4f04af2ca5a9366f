#pragma once
// The common opacity of a group of UI elements: every element below it is drawn at its own opacity
// times that of each group above it. A group can also take its elements out of interaction (their
// buttons stop clicking) or out of pointer input altogether (presses pass through to what lies
// behind). A group faded to nothing takes no presses either.
#include "platform/object/Component.h"

class SceneObject;

class OpacityGroup final : public Component {
public:
  bool interactable = true;
  bool blocksRaycasts = true;

  float Opacity() const { return opacity_; }
  // Kept within 0…1.
  void SetOpacity(float opacity);

  // What the groups of a chain of objects add up to.
  struct State {
    float opacity = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The state below `object`, given the state above it: its own enabled groups folded in.
  static State Apply(State above, const SceneObject& object);
  // The state at `object`, from every group on it and above it.
  static State Of(const SceneObject& object);

private:
  float opacity_ = 1.0f;
};
