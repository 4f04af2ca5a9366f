#pragma once
// A splash where an animal falls into the race's water: played once as the animal's origin passes
// below the surface of the shown water. Only seen.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ParticleSystem;

class WaterSplash : public Component {
public:
  Ref<ParticleSystem> splash;

  void OnFrame() override;

private:
  bool below_ = false;
};
