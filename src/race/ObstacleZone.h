#pragma once
// How an animal meets an obstacle zone on entering a trigger volume: the zone's record becomes the
// animal's current one (a volume without a record leaves the last one in use), and each zone counts
// once per race for each animal, unless it is one that returns the camera to its default view.
#include "platform/object/Ref.h"

class Obstacles;
struct TriggerEvent;

class ObstacleZone {
public:
  // The record in use after the entry, or null when no zone has been entered yet (the trigger is
  // then to be ignored). `passed` names the animal's own flag on the record.
  static Obstacles* Enter(const TriggerEvent& event, Ref<Obstacles>& current, bool Obstacles::*passed,
                          int& obstacleCount);
};
