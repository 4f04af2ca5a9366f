// The race as a player sees it, in the real race scene: a crashed animal flies off its feet and never
// sinks into the track, and the tags over the animals stand over them on the screen.
#include "scenes/InGameSceneFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBounds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "race/AnimalController.h"

#include <algorithm>
#include <vector>

namespace {

class RaceLookTest : public InGameSceneFixture {
protected:
  SceneObject* Player() { return GameController::instance->currentAnimal.Get(); }

  // Whether the point lies over one of the boxes the animals stand on (not over a gap or the water).
  bool OverTheTrack(const glm::vec3& point) {
    for (BoxCollider* box : engine.FindObjectsOfType<BoxCollider>()) {
      if (box->Object().tag != "Ground") continue;
      const glm::vec3 local = glm::inverse(box->Object().LocalToWorld()) * glm::vec4(point, 1.0f);
      if (std::abs(local.x) <= 0.5f && std::abs(local.z) <= 0.5f) return true;
    }
    return false;
  }

  void ExpectFlightAboveTheTrack(AnimalType family, int animal);

  // Where a world point shows, in screen pixels from the bottom left.
  glm::vec2 OnScreen(const glm::vec3& point) {
    const CameraView view = Camera::Main(engine)->View();
    const glm::vec2 screen = UiSystem::Of(engine).ScreenSize();
    const glm::vec4 clip = view.Projection(screen.x / screen.y) * view.view * glm::vec4(point, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
  }
};

// Holds through the first obstacles of level 1 to a crash and follows the flight for 3 s.
void RaceLookTest::ExpectFlightAboveTheTrack(AnimalType family, int animal) {
  OpenRace(family, animal, 1);
  ASSERT_EQ(Run("hold\n"), 0) << failure;
  const AnimalController* controller = nullptr;
  for (int frame = 0; frame < 60 * 60 && !(controller && controller->animalDead); ++frame) {
    engine.RunFrame(kHeadlessFrameTicks);
    controller = Player() ? Player()->GetComponent<AnimalController>() : nullptr;
  }
  ASSERT_TRUE(controller && controller->animalDead) << "expected holding through the obstacles to crash";

  float highest = -1.0f;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    engine.RunFrame(kHeadlessFrameTicks);
    const auto bounds = MeshBounds::Of(*Player(), nullptr);
    ASSERT_TRUE(bounds);
    highest = std::max(highest, bounds->min.y);
    // Past the edge it may fall; over the track no part of it is ever below the surface.
    if (!OverTheTrack(Player()->Position())) break;
    ASSERT_GE(bounds->min.y, -0.02f) << "expected the animal above the track " << frame << " frames after the crash";
  }
  EXPECT_GT(highest, 0.3f) << "expected the animal knocked off its feet, into the air";
}

// A small deer, the tallest animal and the bird.
TEST_F(RaceLookTest, ACrashedDeerFliesAndNeverSinksIntoTheTrack) {
  ExpectFlightAboveTheTrack(AnimalType::forestAnimals, 1);
}
TEST_F(RaceLookTest, ACrashedGiraffeFliesAndNeverSinksIntoTheTrack) {
  ExpectFlightAboveTheTrack(AnimalType::africanAnimals, 5);
}
TEST_F(RaceLookTest, ACrashedChickenFliesAndNeverSinksIntoTheTrack) {
  ExpectFlightAboveTheTrack(AnimalType::farmingAnimals, 4);
}

TEST_F(RaceLookTest, TheTagsStandOverTheirAnimals) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  ASSERT_EQ(Run("wait 5\nhold\nwait 1\n"), 0) << failure;
  struct Tag {
    const char* name;
    SceneObject* animal;
  };
  const Tag tags[] = {{"PlayerTag", Player()}, {"OpponentTag", GameController::instance->currentAnimal_AI.Get()}};
  for (const Tag& tag : tags) {
    SCOPED_TRACE(tag.name);
    ASSERT_TRUE(tag.animal);
    SceneObject* object = engine.Find(tag.name);
    ASSERT_TRUE(object && object->FindChild(std::string(tag.name) + "Content")->ActiveInHierarchy())
        << "expected the tag shown";
    const auto rect = RectTransform::ScreenRectOf(*object);
    ASSERT_TRUE(rect);
    const auto bounds = MeshBounds::Of(*tag.animal, nullptr);
    ASSERT_TRUE(bounds);
    const glm::vec2 top = OnScreen({tag.animal->Position().x, bounds->max.y, tag.animal->Position().z});
    const glm::vec2 feet = OnScreen(tag.animal->Position());
    const glm::vec2 tagBottom = rect->ToScreen({0.5f * (rect->min.x + rect->max.x), rect->min.y});
    EXPECT_GT(tagBottom.y, top.y) << "expected the tag above the animal's highest point";
    EXPECT_LT(tagBottom.y - top.y, 0.5f * (top.y - feet.y) + 20.0f) << "expected the tag just over the animal";
    EXPECT_NEAR(tagBottom.x, top.x, 2.0f) << "expected the tag centred over the animal";
  }
}

TEST_F(RaceLookTest, TheTagsHideUnderAnOpenResult) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  ASSERT_EQ(Run("autoplay on\nawait result 120\nframes 2\n"), 0) << failure;
  for (const char* name : {"PlayerTag", "OpponentTag"}) {
    SceneObject* object = engine.Find(name);
    ASSERT_TRUE(object) << name;
    EXPECT_FALSE(object->FindChild(std::string(name) + "Content")->ActiveInHierarchy())
        << "expected " << name << " hidden while the result panel is open";
  }
}

}  // namespace
