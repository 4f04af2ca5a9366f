// The showroom stage of the real menu scene as the camera sees it: every animal fills the room the
// page leaves free, seen from where the camera stands for it, and from every place the camera takes
// nothing but the stage shows (no sky, no edge of the floor or the wall).
#include "scenes/InGameSceneFixture.h"

#include "core/FamilyCodes.h"
#include "menu/AnimalShowroom.h"
#include "menu/PageHandler.h"
#include "platform/object/EulerAngles.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/builders/MenuScene.h"
#include "scenes/builders/MenuSceneStage.h"
#include "scenes/models/ShowroomFraming.h"

#include <glm/gtx/string_cast.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the three showrooms of the menu scene by arithmetic on the built objects, without drawing
// a picture or moving the camera. One test projects each animal's measured bounds to the screen
// from its camera place and compares them with the room the page leaves free. The other sends rays
// from the camera places through a grid of screen points and expects the floor or the back wall in
// the way. Both take the camera's pitch from ViewFrom, and both read PageHandler::_instance, so
// SetUp has to load the scene first.
class ShowroomStageTest : public InGameSceneFixture {
protected:
  void SetUp() override {
    InGameSceneFixture::SetUp();
    engine.LoadScene(MenuScene::kBuildIndex);
    RunFrames(2);
  }

  // The pointers belong to the scene and last only as long as it does. The tests use them
  // unchecked, so each of the three pages must carry an AnimalShowroom.
  static std::vector<const AnimalShowroom*> Showrooms() {
    const PageHandler& pages = *PageHandler::_instance.Get();
    std::vector<const AnimalShowroom*> showrooms;
    for (const Ref<SceneObject>* page :
         {&pages.upgrade_Forest_Page, &pages.upgrade_African_Page, &pages.upgrade_Farming_Page})
      showrooms.push_back((*page)->GetComponent<AnimalShowroom>());
    return showrooms;
  }

  // Field of view and aspect keep the defaults of View, so the results hold for that one screen
  // shape.
  static ShowroomFraming::View ViewFrom(const glm::vec3& position) {
    return {.position = position, .pitch = MenuSceneStage::kCameraPitch};
  }

  // How far along the ray the box or plane of `part` is hit; none when the ray misses it.
  static std::optional<float> Hit(const MeshRenderer& part, const glm::vec3& from, const glm::vec3& direction) {
    // In the part's own space the box is a unit cube around the origin. The direction gets w = 0
    // so that the part's position does not shift it, and it is not normalised, so distances found
    // here also hold along the world ray.
    const glm::mat4 toLocal = glm::inverse(part.Object().LocalToWorld());
    const glm::vec3 origin(toLocal * glm::vec4(from, 1.0f));
    const glm::vec3 along(toLocal * glm::vec4(direction, 0.0f));
    // A plane has no thickness, so it is treated as a very thin box.
    const glm::vec3 half = part.mesh == PrimitiveMesh::Plane ? glm::vec3(0.5f, 1e-3f, 0.5f) : glm::vec3(0.5f);
    // Starting at 0 drops whatever lies behind the camera.
    float nearest = 0.0f, farthest = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
      // A ray parallel to these two faces would divide by almost zero: it either misses outright
      // or is not limited by this axis.
      if (std::abs(along[axis]) < 1e-9f) {
        if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
        continue;
      }
      // Where the ray enters and leaves this pair of faces: from -4 with a step of 2, a = 1.75 and
      // b = 2.25. A negative step gives them in reverse, hence the swap.
      float a = (-half[axis] - origin[axis]) / along[axis], b = (half[axis] - origin[axis]) / along[axis];
      if (a > b) std::swap(a, b);
      nearest = std::max(nearest, a);
      farthest = std::min(farthest, b);
    }
    if (nearest > farthest) return std::nullopt;
    return nearest;
  }
};

TEST_F(ShowroomStageTest, EveryAnimalFillsTheRoomThePageLeavesFree) {
  for (const AnimalShowroom* showroom : Showrooms()) {
    for (std::size_t i = 0; i < showroom->animalArray.size(); ++i) {
      const SceneObject& model = *showroom->animalArray[i];
      SCOPED_TRACE(model.name);
      const bool closeUp = std::find(showroom->zoomIndex.begin(), showroom->zoomIndex.end(), static_cast<int>(i)) !=
                           showroom->zoomIndex.end();
      const glm::vec3 camera =
          closeUp ? AnimalShowroom::CloseUpPosition(showroom->Family()) : MenuSceneStage::kCameraHome;
      // The box holds left, top, right and bottom, with y running down. Only the x scale is
      // passed, so the model must be scaled evenly.
      const glm::vec4 box = ShowroomFraming::ScreenBox(ShowroomFraming::Measure(model), ViewFrom(camera),
                                                       model.Parent()->Position(), model.LocalScale().x);
      EXPECT_GE(box.x, ShowroomFraming::kFreeTopLeft.x - 1e-3f) << glm::to_string(box);
      EXPECT_GE(box.y, ShowroomFraming::kFreeTopLeft.y - 1e-3f) << glm::to_string(box);
      EXPECT_LE(box.z, ShowroomFraming::kFreeBottomRight.x + 1e-3f) << glm::to_string(box);
      EXPECT_LE(box.w, ShowroomFraming::kFreeBottomRight.y + 1e-3f) << glm::to_string(box);
      // Grown until it meets an edge of the free room, and a third of the screen high at least.
      const glm::vec4 room(ShowroomFraming::kFreeTopLeft, ShowroomFraming::kFreeBottomRight);
      // One edge is enough: a long animal may stop at the sides well before it reaches the top.
      const glm::vec4 gap = glm::abs(box - room);
      EXPECT_LT(std::min({gap.x, gap.y, gap.z, gap.w}), 0.005f)
          << "expected the animal to meet an edge of the room, got " << glm::to_string(box);
      EXPECT_GT(box.w - box.y, 0.3f) << "expected the animal a third of the screen high, got " << glm::to_string(box)
                                     << " at scale " << model.LocalScale().x;
    }
  }
}

TEST_F(ShowroomStageTest, FromEveryCameraPlaceOnlyTheStageShows) {
  const SceneObject& stage = *PageHandler::_instance->upgradeSet;
  std::vector<const MeshRenderer*> surfaces;
  for (const char* name : {"Floor", "BackWall"})
    surfaces.push_back(stage.FindChild(name)->GetComponent<MeshRenderer>());
  std::vector<glm::vec3> places{MenuSceneStage::kCameraHome};
  for (AnimalType family : FamilyCodes::families) places.push_back(AnimalShowroom::CloseUpPosition(family));
  // Only the angles and the aspect of this view are used, so its position does not matter.
  const ShowroomFraming::View shape = ViewFrom(glm::vec3(0.0f));
  const float tall = std::tan(glm::radians(0.5f * shape.fieldOfView));
  const glm::quat turn = QuatFromEuler({shape.pitch, 0.0f, 0.0f});
  for (const glm::vec3& place : places) {
    for (int row = 0; row <= 8; ++row)
      for (int column = 0; column <= 8; ++column) {
        // Through a grid of screen points, corners and edges included.
        const glm::vec2 screen(column / 8.0f, row / 8.0f);
        // Maps 0..1 to -1..1 and turns y over, since rows count downwards: the middle point (0.5,
        // 0.5) gives (0, 0, 1), straight ahead before the pitch is applied.
        const glm::vec3 direction =
            turn * glm::vec3((2.0f * screen.x - 1.0f) * tall * shape.aspect, (1.0f - 2.0f * screen.y) * tall, 1.0f);
        const bool hit = std::any_of(surfaces.begin(), surfaces.end(), [&](const MeshRenderer* surface) {
          return Hit(*surface, place, direction).has_value();
        });
        EXPECT_TRUE(hit) << "from " << glm::to_string(place) << " the screen point " << glm::to_string(screen)
                         << " looks past the stage";
      }
  }
}

}  // namespace
