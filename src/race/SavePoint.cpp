#include "race/SavePoint.h"

#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "platform/physics/RigidBody.h"
#include "race/CrashTumble.h"

#include <spdlog/spdlog.h>

namespace {
constexpr int kPathStart = -1;

void TakePose(SceneObject& animal, const SceneObject& place) {
  animal.SetPosition(place.Position());
  animal.SetRotation(place.Rotation());
}
}  // namespace

void SavePoint::Hold(RigidBody* body) {
  if (!body) {
    spdlog::warn("put-back: the animal has no rigid body to hold");
    return;
  }
  body->SetVelocity(glm::vec3(0.0f));
  body->SetAngularVelocity(glm::vec3(0.0f));
  body->useGravity = false;
  body->constraints = RigidBodyConstraints::FreezeRotationZ;
  if (auto* tumble = body->GetComponent<CrashTumble>()) tumble->StandUp();
}

void SavePoint::PlaceAt(SceneObject& animal, const std::vector<Ref<SceneObject>>& checkPoints, int index,
                        const PathContainer* path) {
  if (index == kPathStart) {
    const SceneObject* start = path ? path->Waypoint(0) : nullptr;
    if (!start) {
      spdlog::warn("put-back of '{}' before any save point: no path to start from, left in place", animal.name);
      return;
    }
    TakePose(animal, *start);
    return;
  }
  // An entry whose object is gone ends in the same warning as an index outside the table.
  const SceneObject* place =
      index >= 0 && index < static_cast<int>(checkPoints.size()) ? checkPoints[index].Get() : nullptr;
  if (!place) {
    spdlog::warn("put-back of '{}': no save point {} (table of {}), left in place", animal.name, index,
                 checkPoints.size());
    return;
  }
  TakePose(animal, *place);
}

// The empty result lets a caller tell a missing entry from a real value of 0.
std::optional<float> SavePoint::ProgressAt(const std::vector<float>& checkPointPos, int index) {
  if (index == kPathStart) return 0.0f;
  if (index < 0 || index >= static_cast<int>(checkPointPos.size())) {
    spdlog::warn("no progress value for save point {} (table of {})", index, checkPointPos.size());
    return std::nullopt;
  }
  return checkPointPos[index];
}
