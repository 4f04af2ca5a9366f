#include "scenes/models/obstacles/ChainObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"

#include <cmath>
#include <string>

namespace {

constexpr int kKeysPerCycle = 24;
// Each link below the first bends by this share of the swing, this many radians behind its parent. The
// first link starts at the end of its swing, where the curve's flat ends match the swing's own.
constexpr float kBendShare = 0.05f;
constexpr float kLagRadians = 0.5f;

AnimationClip SwingClip(const TrackModule& module) {
  AnimationClip clip("swing", module.period, WrapMode::Loop);
  std::string path;
  for (int link = 0; link < ChainObstacle::kLinks; ++link) {
    path += (link == 0 ? "" : "/") + std::string("Link") + std::to_string(link);
    const float amplitude = link == 0 ? module.swing : kBendShare * module.swing;
    std::vector<Curve::Key> keys;
    for (int key = 0; key <= kKeysPerCycle; ++key) {
      const float t = module.period * static_cast<float>(key) / kKeysPerCycle;
      const float angle = 2.0f * 3.14159265f * static_cast<float>(key) / kKeysPerCycle - kLagRadians * link;
      keys.push_back({t, amplitude * std::cos(angle)});
    }
    clip.SetCurve(path, AnimatedProperty::EulerZ, Curve(std::move(keys)));
  }
  return clip;
}

}  // namespace

void ChainObstacle::Build(SceneObject& root, const TrackModule& module) {
  ObstacleParts::Gantry(root, kPivotHeight + 0.2f);
  SceneObject& mover = ObstacleParts::Animated(root, "Chain", {0.0f, kPivotHeight, 0.0f}, SwingClip(module),
                                               ObstacleController::obstacleType::pendulam, module);
  SceneObject* link = &PrimitivePart::Pivot(mover, "Link0", glm::vec3(0.0f));
  for (int i = 0; i < kLinks; ++i) {
    ObstacleParts::Ball(*link, "Ball", {0.0f, -kLinkLength, 0.0f}, kBallDiameter,
                        i % 2 == 0 ? ObstacleParts::kHazard : ObstacleParts::kSteel);
    if (i + 1 < kLinks) link = &PrimitivePart::Pivot(*link, "Link" + std::to_string(i + 1), {0.0f, -kLinkLength, 0.0f});
  }
}
