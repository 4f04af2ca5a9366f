#include "race/ObstacleZone.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsEvents.h"
#include "race/Obstacles.h"

#include <spdlog/spdlog.h>

namespace {
// Zones with this index only return the camera to its default view; they mark no obstacle.
constexpr int kDefaultViewZone = 1;
}  // namespace

Obstacles* ObstacleZone::Enter(const TriggerEvent& event, Ref<Obstacles>& current, bool Obstacles::*passed,
                               int& obstacleCount) {
  if (Obstacles* record = event.otherObject->GetComponent<Obstacles>()) current = record;
  Obstacles* zone = current.Get();
  if (!zone) {
    spdlog::debug("'{}' entered before any obstacle zone: ignored", event.otherObject->name);
    return nullptr;
  }
  if (!(zone->*passed) && zone->changeCamIndex != kDefaultViewZone) ++obstacleCount;
  zone->*passed = true;
  return zone;
}
