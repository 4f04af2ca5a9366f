#pragma once
// How large each showroom animal stands on the stage so that it fills the stage view: the room the
// page's title, arrows and price leave free on the reference screen, seen from where the camera
// stands for that animal (its home, or the family's close-up for the animals listed for one). The
// animal turns on the stage, so it must fit from every side.
#include <glm/glm.hpp>

#include <vector>

class SceneObject;

class ShowroomFraming {
public:
  // A camera looking along +Z, tipped down by `pitch` degrees.
  struct View {
    glm::vec3 position{0.0f};
    float pitch = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
  };
  // An animal's shape in its model's space as the turntable sweeps it: for each corner of each part's
  // box, how far it lies from the vertical axis through the feet and how high it stands.
  struct Bounds {
    std::vector<glm::vec2> profile;  // (distance from the axis, height)
  };
  // The free room between the title at the top, the price panel at the bottom and the arrows at the
  // sides, as shares of the screen from its top left corner.
  static constexpr glm::vec2 kFreeTopLeft{0.17f, 0.155f};
  static constexpr glm::vec2 kFreeBottomRight{0.83f, 0.70f};

  // Every mesh below `model`, shown or not, in the model's own space at its rest pose.
  static Bounds Measure(const SceneObject& model);
  // The scale at which an animal of `bounds` standing at `spot` just fits the free room.
  static float FillScale(const Bounds& bounds, const View& view, const glm::vec3& spot);
  // Where a world point shows on the screen, as shares from its top left corner.
  static glm::vec2 OnScreen(const View& view, const glm::vec3& point);
  // The screen box (top left, bottom right) the animal of `bounds` at `spot`, scaled by `scale`,
  // covers in a whole turn.
  static glm::vec4 ScreenBox(const Bounds& bounds, const View& view, const glm::vec3& spot, float scale);
};
