#pragma once
// The trigger volumes across the track that the animals' components react to, each spanning the track
// and standing on it:
//   CamZone_NN          "ChangeCam", record with changeCamIndex 0 and the obstacle's kind, before it
//   DefaultViewZone_NN  "ChangeCam", record with changeCamIndex 1 (never counted), after it
//   ChangeRot_NN        "ChangeRot" at the entry of each sharp curve
//   InAir_NN            "InAir" at the take-off and the landing of each jump gap; none at a bridge,
//                       which the animal walks over like land
#include "race/Obstacles.h"
#include "scenes/content/LevelRecipe.h"
#include "scenes/models/TrackLayout.h"

class SceneObject;

class TrackTriggers {
public:
  static constexpr float kDepth = 1.0f;
  static constexpr float kZoneHeight = 6.0f;
  // Tall enough to catch an animal anywhere on a jump's arc.
  static constexpr float kAirHeight = 10.0f;

  static void Build(SceneObject& level, const TrackLayout& layout);
  static Obstacles::ObstacleType ZoneType(ModuleKind kind);
};
