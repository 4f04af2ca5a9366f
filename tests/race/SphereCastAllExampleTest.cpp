// The diagnostic probe sweeps like the opponent's and only reports.
#include "race/SphereCastAllExample.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Lines up boxes along +Z from a probe, runs two frames and reads the fields in which the probe
// leaves its result. The boxes differ in layer and distance, the two things that decide whether
// they are reported. This layer is shared by the obstacles and the probe's mask, and it must
// differ from 0, which the box off the mask uses.
constexpr int kObstacleLayer = 11;

class SphereCastAllExampleTest : public EngineFixture {
protected:
  SceneObject* MakeBox(const std::string& name, int layer, const glm::vec3& at) {
    SceneObject* box = engine.CreateObject(name);
    box->layer = layer;
    box->SetPosition(at);
    box->AddComponent<BoxCollider>();
    return box;
  }
};

TEST_F(SphereCastAllExampleTest, ReportsTheObstaclesOnItsMaskWithinReachAndMovesNothing) {
  SceneObject* probeObject = engine.CreateObject("Probe");
  probeObject->SetPosition({40, 0, 0});
  auto* probe = probeObject->AddComponent<SphereCastAllExample>();
  probe->layermask = LayerMask::Of(kObstacleLayer);
  SceneObject* near = MakeBox("Near", kObstacleLayer, {40, 0, 5});
  // Its near face is at 11.9 - 0.5 = 11.4, inside the reach of 10 + 2 = 12. The box called
  // "Beyond" has its face at 12.1, just outside.
  SceneObject* far = MakeBox("Far", kObstacleLayer, {40, 0, 11.9f});
  MakeBox("Off the mask", 0, {40, 0, 3});
  MakeBox("Beyond", kObstacleLayer, {40, 0, 12.6f});
  RunFrames(2);

  ASSERT_EQ(probe->currentHitObject.size(), 2u)
      << "expected the two obstacles within its 10 units plus its radius of 2 on its mask, got "
      << probe->currentHitObject.size();
  EXPECT_EQ(probe->currentHitObject[0].Get(), near) << "expected the nearest first";
  EXPECT_EQ(probe->currentHitObject[1].Get(), far);
  // The distance is how far the sphere's centre travels until it touches: the face at 11.4 less
  // the radius of 2, so 9.4.
  EXPECT_NEAR(probe->currentHitDistance, 11.4f - 2.0f, 0.01f) << "expected the distance of the last hit";
  EXPECT_EQ(probe->origin, probeObject->Position());
  EXPECT_NEAR(glm::distance(probe->direction, glm::vec3(0, 0, 1)), 0.0f, 1e-6f);
  EXPECT_EQ(probeObject->Position(), glm::vec3(40, 0, 0));
}

TEST_F(SphereCastAllExampleTest, NothingAheadLeavesTheFullLength) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<SphereCastAllExample>();
  probe->layermask = LayerMask::Of(kObstacleLayer);
  RunFrames(2);
  EXPECT_TRUE(probe->currentHitObject.empty());
  // With no hit the distance is the full sweep length, so a reader has to look at the hit list to
  // tell this from a hit at the very end.
  EXPECT_FLOAT_EQ(probe->currentHitDistance, probe->maxDistance);
}

}  // namespace
