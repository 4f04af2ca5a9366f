#pragma once
// The path follower on every animal object: moves it along its path of waypoints with the path-tween
// facility, pauses and resumes it, rebuilds it from a save point after a crash, raises an event per
// waypoint, and, when a path ends, decides the race: the animal whose path ends first wins.
//
// Index: [fields] [race operations] [further operations] [movement callbacks]
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/path/PathContainer.h"
#include "platform/path/PathTweenHandle.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceRunner.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Easing.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <random>
#include <vector>

class AiController;
class AnimalController;
class SceneObject;

class splineMove : public Component {
public:
  enum class TimeValue { time = 0, speed = 1 };
  enum class LoopType { none = 0, loop = 1, pingPong = 2, random = 3, yoyo = 4 };
  enum class RotationType { none = 0, all = 1 };

  // [fields]
  Ref<PathContainer> pathContainer;
  bool isPlayerPath = true;
  bool isAiPath = false;
  bool onStart = false;
  bool moveToPath = false;
  bool reverse = false;
  int startPoint = 0;
  int currentPoint = 0;
  bool closeLoop = false;
  bool local = false;
  float lookAhead = 0.0f;
  float sizeToAdd = 0.0f;
  TimeValue timeValue = TimeValue::speed;
  float speed = 5.0f;
  Curve animEaseType;
  LoopType loopType = LoopType::none;
  std::vector<glm::vec3> waypoints;
  // One per waypoint; an empty entry raises nothing.
  std::vector<std::function<void()>> events;
  // 0 straight segments, 1 Catmull-Rom through the points.
  int pathType = 1;
  // 0 none, 1 full 3D, 2 top-down 2D, 3 side-on 2D.
  int pathMode = 1;
  // In the facility's numbering: 0 means `animEaseType`, 1 is linear.
  int easeType = 1;
  int lockPosition = 0;
  int lockRotation = 0;
  RotationType waypointRotation = RotationType::none;
  Ref<SceneObject> rotationTarget;
  PathTweenHandle tween;
  std::vector<glm::vec3> wpPos;
  float originSpeed = 0.0f;
  glm::quat originRot{1.0f, 0.0f, 0.0f, 0.0f};
  std::mt19937 rand;
  std::vector<int> rndArray;
  Ref<AnimalController> playerController;
  Ref<AiController> aiController;

  // Outcome of the race; cleared by every follower at its first frame.
  static inline bool playerWin = false;
  static inline bool aiWin = false;

  // [race operations]
  void StartMove();
  void Pause(float seconds);
  void Resume();
  void StartMoveFromCheckPoint();
  void AiStartMoveFromCheckPoint();
  void Stop();

  // [further operations]
  void GoToWaypoint(int index);
  void Reverse();
  void SetPath(Ref<PathContainer> newPath);
  void ResetToStart();
  void ChangeSpeed(float value);
  void RandomizeWaypoints();
  void Init();

  // [movement callbacks]
  void Initialize(int startAt);
  void CreateTween();
  void OnWaypointChange(int index);
  void OnWaypointReached(int index);
  void OnWaypointRotation();
  void ReachedEnd();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

private:
  void DecideRace();
  // Rebuilds the movement from the save point of `obstacleCount` in `checkPointsNum`.
  void StartFromSavePoint(const std::vector<int>& checkPointsNum, int obstacleCount);
  // The waypoint a point of the running movement stands for, in the container's order; -1 for none.
  int WaypointOfPoint(int point) const;
  Easing MovementEasing() const;
  // The points of `wpPos` in the space the facility moves the object in.
  std::vector<glm::vec3> MovementPoints() const;
  glm::vec3 ToWorld(const glm::vec3& point) const;
  void ApplySpeedScale();
  // Distance along the movement's points from its first one, by its elapsed time and easing.
  float TravelledDistance() const;
  Sequence ResumeAfter(float seconds);

  SequenceId timedResume_ = 0;
  // A back-and-forth movement is on its way back to its first point.
  bool backwardLeg_ = false;
};
