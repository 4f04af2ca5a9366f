#include "race/RaceTracker.h"

#include "platform/object/SceneObject.h"
#include "race/AiController.h"
#include "race/GameController.h"
#include "race/LevelController.h"

#include <spdlog/spdlog.h>

#include <glm/geometric.hpp>

namespace {

Ref<PathContainer> ContainerOf(const Ref<SceneObject>& pathObject) {
  const SceneObject* object = pathObject.Get();
  return object ? object->GetComponent<PathContainer>() : nullptr;
}

}  // namespace

void RaceTracker::OnFirstFrame() { CallLater(&RaceTracker::Init, 0.2); }

void RaceTracker::Init() {
  const LevelController* level = LevelController::instance.Get();
  if (!level) {
    spdlog::warn("race tracker on '{}': no level controller, the bar keeps its scale", Object().name);
    return;
  }
  plaeyrPathManager = ContainerOf(level->pathManager);
  aiPathManager = ContainerOf(level->ai_pathManager);
  TrackDistance();
}

void RaceTracker::TrackDistance() {
  const PathContainer* path = plaeyrPathManager.Get();
  if (!path) {
    spdlog::warn("race tracker on '{}': no player path to measure", Object().name);
    return;
  }
  const std::vector<SceneObject*>& points = path->Waypoints();
  for (std::size_t i = 1; i < points.size(); ++i) {
    d1 = glm::distance(points[i - 1]->Position(), points[i]->Position());
    storedValues.push_back(d1);
    dn += d1;
  }
  // A path of fewer than two waypoints (or all in one place) gives no scale to advance the bar on.
  if (dn <= 0.0f) {
    spdlog::warn("race tracker on '{}': the player path has no length, the bar keeps its scale", Object().name);
    return;
  }
  sumOfAll = dn;
  if (Slider* bar = slider.Get())
    bar->SetMaxValue(sumOfAll);
  else
    spdlog::warn("race tracker on '{}' has no bar", Object().name);
  // Over the bar's scale: 20 distance units per second, about the animals' running speed.
  playerDistance = sumOfAll * 0.5f * 40.0f;
}

void RaceTracker::OnLateFrame() {
  Slider* bar = slider.Get();
  // Not measured yet: the bar stands still.
  if (!bar || sumOfAll <= 0.0f) return;
  // The path length cancels out: for a length of 300, playerDistance is 6000, and 6000 / 300 *
  // 0.02 s gives a step of 0.4.
  const float step = playerDistance / sumOfAll * static_cast<float>(Time().DeltaTime());
  if (isPlayer) {
    const GameController* game = GameController::instance.Get();
    if (game && game->tapped && !game->countDowninProgress && !(game->isLevelComplete && game->isLevelFail))
      bar->SetValue(bar->Value() + step);
  }
  if (isAi) {
    const AiController* opponent = AiController::instance.Get();
    if (opponent && opponent->tapped) bar->SetValue(bar->Value() + step);
  }
}
