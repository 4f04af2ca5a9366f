#pragma once
// One progress bar of the race screen. It does not measure where its animal is: it measures the
// player's path once as the bar's full scale, then advances the bar at a fixed 20 distance units per
// second while its animal runs.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/path/PathContainer.h"
#include "platform/ui/Slider.h"

#include <vector>

class RaceTracker : public Component {
public:
  Ref<PathContainer> plaeyrPathManager;
  Ref<PathContainer> aiPathManager;
  // The bar's full scale: the length of the player's path.
  float sumOfAll = 0.0f;
  Ref<Slider> slider;
  bool isPlayer = false;
  bool isAi = false;
  float distance = 0.0f;
  std::vector<float> storedValues;
  float dn = 0.0f;
  float d1 = 0.0f;
  float playerDistance = 0.0f;

  void Init();
  void TrackDistance();

  void OnFirstFrame() override;
  void OnLateFrame() override;
};
