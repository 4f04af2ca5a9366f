#pragma once
// The track of a level laid out from its recipe: the centre line from the start (the origin, heading
// +Z) through the modules to the finish line, with the places the builders put things at. Distances
// `s` are metres along the centre line.
//
//   s = 0            the paths begin; the animals stand about 6 m in after their placement run
//   s = kGateAt      the starting gate
//   s = kStartLength the first module
//   each obstacle    a straight of kObstacleLength: its save point at the start, the camera zone,
//                    the obstacle at the middle, the default-view zone
//   each gap         the path arcs over open water
//   each bridge      the path runs on flat over the water
//   Length()         the finish line, kFinishRunIn after the last module; the paths end here
#include "scenes/content/LevelRecipe.h"

#include <glm/glm.hpp>

#include <vector>

struct TrackPose {
  glm::vec3 position{0.0f};             // on the centre line at ground height, raised over a jump
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // along the track, pitched over a jump
  glm::vec3 right{1.0f, 0.0f, 0.0f};    // level, to the right of the track
  float headingDegrees = 0.0f;          // 0 along +Z, growing to the right
};

class TrackLayout {
public:
  // The player runs on the left lane, the opponent on the right one.
  static constexpr float kLaneOffset = 2.0f;
  static constexpr float kTrackWidth = 8.0f;
  static constexpr float kGateAt = 10.0f;
  static constexpr float kStartLength = 14.0f;
  static constexpr float kObstacleLength = 36.0f;
  static constexpr float kCameraZoneAt = 4.0f;
  static constexpr float kObstacleAt = 18.0f;
  static constexpr float kDefaultViewZoneAt = 32.0f;
  static constexpr float kFinishRunIn = 4.0f;
  // Ground before the start and after the finish, so the ends do not stop at the lines.
  static constexpr float kGroundMargin = 12.0f;
  // Curves this tight or tighter get a "ChangeRot" trigger.
  static constexpr float kSharpRadius = 18.0f;

  struct Obstacle {
    int module = 0;
    ModuleKind kind = ModuleKind::pendulam;
    float start = 0.0f;  // the save point
    float centre = 0.0f;
  };
  struct Span {
    float start = 0.0f;
    float end = 0.0f;
  };

  explicit TrackLayout(const LevelRecipe& recipe);

  // Beyond the ends the track goes on straight.
  TrackPose PoseAt(float s) const;
  // The point `lateral` metres to the right of the centre line (negative: to the left).
  glm::vec3 PointAt(float s, float lateral) const;
  float Length() const { return length_; }

  // Where the waypoints go: every segment boundary, and evenly between, closer on curves and jumps.
  const std::vector<float>& Stations() const { return stations_; }
  // The station at `s`, which must be a segment boundary.
  int StationAt(float s) const;
  const std::vector<Obstacle>& Obstacles() const { return obstacles_; }
  const std::vector<Span>& Gaps() const { return gaps_; }
  // Flat crossings of the water, with ground under the animals as on land.
  const std::vector<Span>& Bridges() const { return bridges_; }
  const std::vector<float>& SharpCurves() const { return sharpCurves_; }
  // The stretches of land, from kGroundMargin before the start to as far after the finish, broken by
  // the gaps and the bridges.
  std::vector<Span> GroundSpans() const;
  // The height of a jump's arc over a gap of `length`.
  static float JumpHeight(float length);

private:
  enum class Shape { line, arc, jump };
  struct Segment {
    Shape shape = Shape::line;
    float start = 0.0f;
    float length = 0.0f;
    glm::vec3 origin{0.0f};
    float heading = 0.0f;   // radians at the start
    float turnRate = 0.0f;  // radians per metre, to the right
    float jumpHeight = 0.0f;
  };

  void Append(Shape shape, float length, float turnRate = 0.0f);
  TrackPose PoseOn(const Segment& segment, float s) const;
  static float StationStep(const Segment& segment);

  std::vector<Segment> segments_;
  std::vector<float> stations_;
  std::vector<Obstacle> obstacles_;
  std::vector<Span> gaps_;
  std::vector<Span> bridges_;
  std::vector<float> sharpCurves_;
  float length_ = 0.0f;
};
