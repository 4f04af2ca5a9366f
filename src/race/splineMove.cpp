/*
 * Hands the points of a path to the path-tween facility and reacts to its callbacks. StartMove
 * copies the container's positions into waypoints, Initialize trims and lifts them into wpPos, and
 * CreateTween builds a movement from wpPos. While that runs, OnWaypointChange keeps currentPoint
 * up to date and raises events, and ReachedEnd starts the next round or decides the race.
 * Save-point restarts, reversals and path changes go through StartMove again. The static playerWin
 * and aiWin are shared by the followers, so the first arrival settles the outcome.
 */
#include "race/splineMove.h"

#include "camera/ChangeCameras.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Random.h"
#include "platform/path/PathTweens.h"
#include "race/AiController.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/SoundManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// Samples per segment the facility measures and travels the path with.
constexpr int kPathResolution = 10;

// Serves both animal types, as each keeps its player in myAnims. A missing animal or player only
// logs, so callers need no check of their own.
template <class Animal>
void PlayClipOn(const Ref<Animal>& animal, AnimalClip clip, const char* who) {
  AnimalAnimations* anims = animal ? animal->myAnims.Get() : nullptr;
  if (!anims) {
    spdlog::debug("no animation player for the {}: clip {} not played", who, static_cast<int>(clip));
    return;
  }
  anims->PlayAnimationClip(clip);
}

}  // namespace

// [lifecycle]

void splineMove::OnCreate() {
  // Drawn from the game's one random source, so a seeded run shuffles the same way every time.
  rand.seed(static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max())));
  // A copied animal takes the settings only: it must not steer the original's movement.
  tween = {};
  // 0 means that no resume is pending. A copied id would name a sequence this component did not
  // start, and the next Pause would try to stop it.
  timedResume_ = 0;
}

void splineMove::OnFirstFrame() {
  // The level's speed must be in place before StartMove, which records it as originSpeed.
  if (isAiPath) {
    if (const LevelController* level = LevelController::instance.Get())
      speed = level->aiSpeed;
    else
      spdlog::warn("opponent follower on '{}': no level controller, speed stays {}", Object().name, speed);
  }
  if (onStart) StartMove();
  playerWin = false;
  aiWin = false;
  // Init runs later; until then the animal references hold only what was set beforehand, and a
  // save-point restart without its animal gives up with a warning.
  CallLater(&splineMove::Init, 1.0);
}

void splineMove::OnDestroyed() {
  // The movement's callbacks point at this component.
  tween.Kill();
}

// Both animals are looked up whichever path this follower serves, because DecideRace plays a clip
// on the winner and on the loser.
void splineMove::Init() {
  const GameController* game = GameController::instance.Get();
  if (!game) {
    spdlog::warn("follower on '{}': no race controller, the race's animals are not known", Object().name);
    return;
  }
  if (const SceneObject* animal = game->currentAnimal.Get())
    playerController = animal->GetComponent<AnimalController>();
  if (const SceneObject* opponent = game->currentAnimal_AI.Get()) aiController = opponent->GetComponent<AiController>();
  if (!playerController) spdlog::debug("follower on '{}': no player animal in the race", Object().name);
  if (!aiController) spdlog::debug("follower on '{}': no opponent in the race", Object().name);
}

// [race operations]

void splineMove::StartMove() {
  const PathContainer* container = pathContainer.Get();
  if (!container || container->WaypointCount() == 0) {
    spdlog::warn("follower on '{}' has no path to follow", Object().name);
    return;
  }
  waypoints = container->PointPositions(local);
  // The movement is built with this value. ChangeSpeed alters only speed, and ApplySpeedScale
  // compares the two.
  originSpeed = speed;
  // The approach to the path blends from this rotation to the waypoint's.
  originRot = Object().Rotation();
  const int count = static_cast<int>(waypoints.size());
  // startPoint counts in the container's order, also for a reversed path: with 8 waypoints,
  // startPoint 2 lies at entry 5 of the reversed list.
  startPoint = std::clamp(startPoint, 0, count - 1);
  int startAt = startPoint;
  if (reverse) {
    std::reverse(waypoints.begin(), waypoints.end());
    startAt = count - 1 - startPoint;
  }
  // Only an approach uses startAt to trim the list. Otherwise Initialize keeps all points and
  // CreateTween jumps to startPoint.
  Initialize(startAt);
  Stop();
  CreateTween();
}

// A new pause replaces the pending resume of an earlier one: Pause(1) followed by Pause(5) resumes
// five seconds after the second call. With 0 or less the movement rests until something calls
// Resume.
void splineMove::Pause(float seconds) {
  if (timedResume_ != 0) StopSequence(std::exchange(timedResume_, 0));
  tween.Pause();
  if (seconds > 0.0f) timedResume_ = StartSequence(ResumeAfter(seconds));
}

Sequence splineMove::ResumeAfter(float seconds) {
  co_await Seconds(seconds);
  // Cleared first, or Resume would stop the very sequence it is running in.
  timedResume_ = 0;
  Resume();
}

void splineMove::Resume() {
  GameController* game = GameController::instance.Get();
  // During the countdown the request is dropped, not queued. A timed resume that is still pending
  // stays pending, as its id has not been touched yet.
  if (game && game->countDowninProgress) return;
  if (game && game->tapped)
    if (SceneObject* help = game->helpImg.Get(); help && help->ActiveSelf()) help->SetActive(false);
  if (timedResume_ != 0) StopSequence(std::exchange(timedResume_, 0));
  tween.Play();
}

void splineMove::StartMoveFromCheckPoint() {
  AnimalController* animal = playerController.Get();
  if (!animal) {
    spdlog::warn("follower on '{}': no player animal to restart at its save point", Object().name);
    return;
  }
  animal->startFromCheckPoint = false;
  if (GameController* game = GameController::instance.Get()) game->alreadyMoved = false;
  const CheckPointsHandler* handler = CheckPointsHandler::instance.Get();
  if (!handler) spdlog::warn("no save points for the player's path");
  // With an empty list StartFromSavePoint goes on from currentPoint, unless the obstacle count is
  // below 1, which starts the path over.
  StartFromSavePoint(handler ? handler->checkPointsNum : std::vector<int>{}, animal->obstacleCount);
}

void splineMove::AiStartMoveFromCheckPoint() {
  AiController* opponent = aiController.Get();
  if (!opponent) {
    spdlog::warn("follower on '{}': no opponent to restart at its save point", Object().name);
    return;
  }
  opponent->startFromCheckPoint = false;
  const CheckPointsHandler_AI* handler = CheckPointsHandler_AI::instance.Get();
  if (!handler) spdlog::warn("no save points for the opponent's path");
  StartFromSavePoint(handler ? handler->checkPointsNum : std::vector<int>{}, opponent->obstacleCount);
}

void splineMove::StartFromSavePoint(const std::vector<int>& checkPointsNum, int obstacleCount) {
  // Save points are counted from 0, obstacles from 1: an obstacleCount of 3 reads entry 2 of
  // checkPointsNum, and 0 gives -1, the start of the path.
  const int savePoint = obstacleCount - 1;
  int waypoint = currentPoint;
  if (savePoint < 0) {
    // Before the first counted obstacle zone there is no save point: the path starts over.
    waypoint = 0;
  } else if (savePoint < static_cast<int>(checkPointsNum.size())) {
    waypoint = checkPointsNum[static_cast<std::size_t>(savePoint)];
  } else {
    spdlog::warn("follower on '{}': no save point {}, going on from waypoint {}", Object().name, savePoint, waypoint);
  }
  // StartMove reads startPoint. currentPoint is set too, so that a rotation update or another
  // restart before the first waypoint callback already works from the save point.
  startPoint = currentPoint = waypoint;
  StartMove();
}

// Also ends a pending timed resume, so its id is dropped with it; otherwise the next Pause would
// pass a dead id to StopSequence.
void splineMove::Stop() {
  StopAllSequences();
  timedResume_ = 0;
  tween.Kill();
  tween = {};
}

// [further operations]

void splineMove::GoToWaypoint(int index) {
  tween.Initialize();
  // index counts in the container's order; in a reversed movement of 8 points waypoint 2 is point
  // 5.
  tween.GoToWaypoint(reverse ? static_cast<int>(waypoints.size()) - 1 - index : index);
}

void splineMove::ResetToStart() {
  Stop();
  currentPoint = 0;
  const PathContainer* container = pathContainer.Get();
  if (!container || container->WaypointCount() == 0) {
    spdlog::warn("follower on '{}' has no path to reset to", Object().name);
    return;
  }
  // The container's first waypoint, even when reverse is set. The lift is added before the
  // conversion to world space, just as Initialize adds it to the path's points.
  glm::vec3 first = container->PointPositions(local).front();
  first.y += sizeToAdd;
  Object().SetPosition(ToWorld(first));
}

// Scales the time of the running movement instead of rebuilding it, so the object keeps its place.
void splineMove::ChangeSpeed(float value) {
  speed = value;
  ApplySpeedScale();
}

void splineMove::SetPath(Ref<PathContainer> newPath) {
  // StartMove stops the movement only once it has found a usable path. Stopping here ends the old
  // one even when the new path is empty.
  Stop();
  pathContainer = std::move(newPath);
  StartMove();
}

void splineMove::Reverse() {
  reverse = !reverse;
  // Without a movement the reversed one starts at its beginning.
  const bool moved = tween.IsActive() || tween.IsComplete();
  // Read before StartMove, which kills this movement. After 30% of the time the reversed path is
  // entered at 70% of its duration, the same place for a full path with linear easing.
  const float remaining = moved ? 1.0f - tween.ElapsedFraction() : 0.0f;
  startPoint = static_cast<int>(waypoints.size()) - 1 - currentPoint;
  StartMove();
  tween.Initialize();
  tween.Seek(tween.Duration() * remaining);
}

void splineMove::RandomizeWaypoints() {
  // Restores the path's order, so that the numbering filled in below matches wpPos before the
  // shuffle.
  Initialize(0);
  const int count = static_cast<int>(wpPos.size());
  rndArray.resize(wpPos.size());
  std::iota(rndArray.begin(), rndArray.end(), 0);
  for (int i = count - 1; i > 0; --i) {
    // j may equal i, which leaves the entry in place; this is what makes all orders equally
    // likely.
    const int j = std::uniform_int_distribution<int>(0, i)(rand);
    std::swap(wpPos[static_cast<std::size_t>(i)], wpPos[static_cast<std::size_t>(j)]);
    // Both lists are swapped alike, so rndArray[i] names the waypoint at wpPos[i]. WaypointOfPoint
    // depends on this pairing.
    std::swap(rndArray[static_cast<std::size_t>(i)], rndArray[static_cast<std::size_t>(j)]);
  }
  // The new round begins where the object stands.
  const auto at = std::find(rndArray.begin(), rndArray.end(), currentPoint);
  if (at == rndArray.end()) return;
  const auto index = static_cast<std::size_t>(at - rndArray.begin());
  // With currentPoint 1, an order of 2, 0, 1 becomes 1, 0, 2.
  std::swap(wpPos.front(), wpPos[index]);
  std::swap(rndArray.front(), rndArray[index]);
}

// [movement callbacks]

void splineMove::Initialize(int startAt) {
  if (!moveToPath) startAt = 0;
  startAt = std::clamp(startAt, 0, static_cast<int>(waypoints.size()));
  // Copied afresh each time, so the lift below is added once to the original heights and does not
  // pile up over rounds.
  wpPos.assign(waypoints.begin() + startAt, waypoints.end());
  for (glm::vec3& point : wpPos) point.y += sizeToAdd;
  // The list grows to one entry per waypoint and is not cut, so events set before the start are
  // kept.
  if (const PathContainer* container = pathContainer.Get())
    while (static_cast<int>(events.size()) < container->WaypointCount()) events.emplace_back();
}

void splineMove::CreateTween() {
  if (wpPos.empty()) {
    spdlog::warn("follower on '{}' has no points to move through", Object().name);
    return;
  }
  SceneObject& self = Object();
  PathSettings settings;
  settings.localPoints = local;
  settings.speedBased = timeValue == TimeValue::speed;
  // Built with originSpeed, not speed, so that the time scale applied at the end of this method
  // does not count a change twice.
  settings.speedOrDuration = originSpeed;
  settings.kind = pathType == 0 ? PathKind::Linear : PathKind::CatmullRom;
  settings.orientation = static_cast<PathOrientation>(std::clamp(pathMode, 0, 3));
  settings.resolution = kPathResolution;
  settings.closeLoop = closeLoop;
  settings.lockPosition = static_cast<AxisLock>(lockPosition & 7);
  settings.lockRotation = static_cast<AxisLock>(lockRotation & 7);
  settings.lookAhead = lookAhead;
  settings.easing = MovementEasing();
  settings.backAndForth = loopType == LoopType::yoyo;
  // A new movement begins on its way out, whichever leg the last one was on.
  backwardLeg_ = false;

  // An approach gets no completion callback, so its end cannot decide the race; OnWaypointReached
  // replaces it with the real movement.
  if (moveToPath) {
    settings.onWaypoint = [this](int point) { OnWaypointReached(point); };
  } else {
    if (loopType == LoopType::yoyo)
      settings.onStepComplete = [this] {
        backwardLeg_ = !backwardLeg_;
        ReachedEnd();
      };
    if (loopType == LoopType::random) RandomizeWaypoints();
    self.SetPosition(ToWorld(wpPos.front()));
    settings.onWaypoint = [this](int point) { OnWaypointChange(point); };
    settings.onComplete = [this] { ReachedEnd(); };
  }
  // Only for pathMode 0, where the facility does not turn the object itself.
  if (pathMode == 0 && waypointRotation != RotationType::none) {
    if (!rotationTarget) rotationTarget = &self;
    settings.onUpdate = [this] { OnWaypointRotation(); };
  }
  // Taken after the shuffle above, which rewrites wpPos.
  settings.points = MovementPoints();
  tween = PathTweens::Of(GetEngine()).Start(self, std::move(settings));

  if (!moveToPath && startPoint > 0) {
    GoToWaypoint(startPoint);
    // Used up by the jump, so that the next round begins at the first point.
    startPoint = 0;
  }
  if (originSpeed != speed) ApplySpeedScale();
}

void splineMove::OnWaypointChange(int index) {
  const int waypoint = WaypointOfPoint(index);
  if (waypoint < 0) return;
  // Set before the event is raised, so a handler that restarts or reverses starts from the
  // waypoint just reached.
  currentPoint = waypoint;
  if (waypoint >= static_cast<int>(events.size())) return;
  // The last waypoint of a random round is the first of the next one: raised once, there.
  if (loopType == LoopType::random && !rndArray.empty() && waypoint == rndArray.back()) return;
  // A copy, as the event may change the list.
  const std::function<void()> event = events[static_cast<std::size_t>(waypoint)];
  if (event) event();
}

void splineMove::OnWaypointReached(int index) {
  // Point 0 is where the approach started; point 1 is the path's first.
  if (index < 1) return;
  Stop();
  // An approach to waypoint 3 had left out points 0 to 2. With the flag cleared, Initialize brings
  // them back and CreateTween jumps to startPoint.
  moveToPath = false;
  Initialize(0);
  CreateTween();
}

void splineMove::OnWaypointRotation() {
  SceneObject* target = rotationTarget.Get();
  const PathContainer* container = pathContainer.Get();
  const SceneObject* current = container ? container->Waypoint(currentPoint) : nullptr;
  if (!target || !current) return;
  const std::vector<float> segments = tween.SegmentLengths();
  // Without a measured, running path there is nothing to blend, so the current waypoint's rotation
  // is taken as it is.
  if (!tween.IsInitialized() || tween.IsComplete() || segments.empty()) {
    target->SetRotation(current->Rotation());
    return;
  }
  const float travelled = TravelledDistance();
  if (moveToPath) {
    const float approach = segments.front();
    const float t = approach > 0.0f ? std::clamp(travelled / approach, 0.0f, 1.0f) : 1.0f;
    target->SetRotation(glm::slerp(originRot, current->Rotation(), t));
    return;
  }
  // Finds the segment the object is in. With lengths 4, 6 and 5 and 7 travelled, it is segment 1,
  // which starts at 4, and t is 3 / 6 = 0.5. The last segment takes whatever lies beyond.
  std::size_t segment = 0;
  float segmentStart = 0.0f;
  while (segment + 1 < segments.size() && segmentStart + segments[segment] < travelled)
    segmentStart += segments[segment++];
  const float length = segments[segment];
  float t = length > 0.0f ? std::clamp((travelled - segmentStart) / length, 0.0f, 1.0f) : 1.0f;
  int from = static_cast<int>(segment);
  int to = from + 1;
  // Swapping the ends and using 1 - t gives each place the same rotation as on the way out.
  if (backwardLeg_) {
    std::swap(from, to);
    t = 1.0f - t;
  }
  // The closing point of a closed path is its first point again.
  const int pointCount = static_cast<int>(wpPos.size());
  const SceneObject* fromWaypoint = container->Waypoint(WaypointOfPoint(from % pointCount));
  const SceneObject* toWaypoint = container->Waypoint(WaypointOfPoint(to % pointCount));
  if (!fromWaypoint || !toWaypoint) return;
  target->SetRotation(glm::slerp(fromWaypoint->Rotation(), toWaypoint->Rotation(), t));
}

void splineMove::ReachedEnd() {
  switch (loopType) {
    case LoopType::none: DecideRace(); break;
    case LoopType::loop:
      currentPoint = 0;
      CreateTween();
      break;
    case LoopType::pingPong:
      // The flag and the list turn together, since WaypointOfPoint uses the flag to map points
      // back to the container's order.
      reverse = !reverse;
      std::reverse(waypoints.begin(), waypoints.end());
      Initialize(0);
      CreateTween();
      break;
    case LoopType::random:
      RandomizeWaypoints();
      CreateTween();
      break;
    case LoopType::yoyo:
      // The facility turns the movement round by itself.
      reverse = !reverse;
      break;
  }
}

void splineMove::DecideRace() {
  GameController* game = GameController::instance.Get();
  // isPlayerPath is tested first and is true by default, so an opponent's follower needs it
  // cleared, or its arrival counts as the player's.
  if (isPlayerPath) {
    if (aiWin) return;
    if (game) game->isLevelComplete = true;
    playerWin = true;
    PlayClipOn(playerController, AnimalClip::win, "player");
    PlayClipOn(aiController, AnimalClip::fail, "opponent");
    if (SoundManager* sound = SoundManager::instance.Get())
      sound->PlayFinishLineClip();
    else
      spdlog::debug("no sound manager: finish-line sound not played");
    if (ChangeCameras* cameras = ChangeCameras::instance.Get())
      cameras->camMode = ChangeCameras::CameraMode::finish;
    else
      spdlog::debug("no camera views: finish view not shown");
    if (game) {
      game->PlayWinParticle();
      game->ShowResultPage(2.0f);
    } else {
      spdlog::warn("player won without a race controller: no result page");
    }
  } else if (isAiPath && !playerWin && !(game && game->isLevelComplete)) {
    if (SoundManager* sound = SoundManager::instance.Get())
      sound->PlayLevelFailSound();
    else
      spdlog::debug("no sound manager: level-fail sound not played");
    // Makes the player's later arrival return at once, without clips or a result page.
    aiWin = true;
    if (game)
      game->ShowResultPage(1.0f);
    else
      spdlog::warn("opponent won without a race controller: no result page");
    PlayClipOn(aiController, AnimalClip::win, "opponent");
    if (AiController* opponent = aiController.Get()) opponent->tapped = false;
    PlayClipOn(playerController, AnimalClip::fail, "player");
  } else if (isAiPath) {
    // The opponent arrives after the player's win; a follower on neither animal decides nothing.
    PlayClipOn(aiController, AnimalClip::idle, "opponent");
  }
}

// [helpers]

int splineMove::WaypointOfPoint(int point) const {
  const PathContainer* container = pathContainer.Get();
  int index = container ? container->WaypointIndex(point) : -1;
  // A back-and-forth movement reports its points as they lie, both ways.
  if (index < 0 || loopType == LoopType::yoyo) return index;
  // In a reversed path of 6 waypoints, point 1 is waypoint 4.
  if (reverse) index = static_cast<int>(waypoints.size()) - 1 - index;
  if (loopType == LoopType::random)
    index = index < static_cast<int>(rndArray.size()) ? rndArray[static_cast<std::size_t>(index)] : -1;
  return index;
}

// Used both to build the movement and in TravelledDistance, so a blended rotation keeps step with
// the position.
Easing splineMove::MovementEasing() const {
  if (easeType == 0) return animEaseType;
  if (const std::optional<Ease> ease = EaseFromNumber(easeType)) return *ease;
  spdlog::debug("follower on '{}': unknown easing {}, moving linearly", Object().name, easeType);
  return Ease::Linear;
}

// Local points lie in the container's space; others are world positions already and pass through
// unchanged.
glm::vec3 splineMove::ToWorld(const glm::vec3& point) const {
  const PathContainer* container = pathContainer.Get();
  return local && container ? container->Object().TransformPoint(point) : point;
}

std::vector<glm::vec3> splineMove::MovementPoints() const {
  const SceneObject& self = Object();
  std::vector<glm::vec3> points;
  points.reserve(wpPos.size() + 1);
  // The approach starts where the object stands.
  if (moveToPath) points.push_back(local ? self.LocalPosition() : self.Position());
  for (const glm::vec3& point : wpPos) {
    if (!local) {
      points.push_back(point);
      continue;
    }
    // The facility moves local points in the object's parent's space; ours are the container's.
    const glm::vec3 world = ToWorld(point);
    const SceneObject* parent = self.Parent();
    // Without a parent, the object's local space is the world's.
    points.push_back(parent ? parent->InverseTransformPoint(world) : world);
  }
  return points;
}

void splineMove::ApplySpeedScale() {
  const bool speedBased = timeValue == TimeValue::speed;
  // In duration mode speed itself is the divisor, so 0 is refused and the old scale stays; in
  // speed mode a speed of 0 gives scale 0.
  const float divisor = speedBased ? originSpeed : speed;
  if (divisor <= 0.0f) {
    spdlog::debug("follower on '{}': speed {} from {} gives no time scale", Object().name, speed, originSpeed);
    return;
  }
  // Going from speed 5 to 8 gives 1.6. As durations, going from 10 to 5 gives 2, so the path takes
  // half as long.
  tween.SetTimeScale(speedBased ? speed / originSpeed : originSpeed / speed);
}

float splineMove::TravelledDistance() const {
  const float fraction = tween.ElapsedFraction();
  // A way back retraces the way out.
  const float progress = MovementEasing().Evaluate(backwardLeg_ ? 1.0f - fraction : fraction);
  return std::clamp(progress, 0.0f, 1.0f) * tween.Length();
}
