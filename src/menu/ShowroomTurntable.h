#pragma once
// Turns the showroom's animals slowly about the vertical, as on a turntable, so each shows every side.
// Each animal starts from the rest turn the moment it is shown, its best side towards the camera.
#include "platform/object/Component.h"

class SceneObject;

class ShowroomTurntable : public Component {
public:
  float degreesPerSecond = 18.0f;

  void OnActivate() override;
  void OnFrame() override;

private:
  // The first active child: the animal on show.
  const SceneObject* Shown() const;

  const SceneObject* shown_ = nullptr;  // compared only, never read through
  float angle_ = 0.0f;
};
