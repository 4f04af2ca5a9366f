#pragma once
// The save points of one path, on the path's object. Entry k of the three parallel tables belongs to
// the save point an animal goes back to after it has entered k + 1 obstacle zones. The tables are level
// design: nothing in the race fills them.
//
// The player's and the opponent's tables are separate components, each with its own process-wide
// `instance`; this is what they share.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"

#include <vector>

template <class Handler>
class SavePointTable : public Component {
public:
  static inline Ref<Handler> instance;

  Ref<PathContainer> pathmanager;
  // Where the animal is put back.
  std::vector<Ref<SceneObject>> checkPoints;
  // The waypoint the path movement restarts from.
  std::vector<int> checkPointsNum;
  // The progress-bar value at the save point.
  std::vector<float> checkPointPos;

  void OnCreate() override { instance = static_cast<Handler*>(this); }
  void OnFirstFrame() override { pathmanager = GetComponent<PathContainer>(); }
};
