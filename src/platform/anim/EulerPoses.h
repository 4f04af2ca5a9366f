#pragma once
// What an animator remembers of the euler angles it gave the parts it poses, so that posing a part
// costs no round trip through its rotation.
//
// A clip that animates only some of a part's angles keeps the others. Read back from the rotation
// each frame, they would cost a decomposition per part and frame; here they are the angles the part
// was given the frame before, for as long as it still holds exactly the rotation they made (anything
// else that turned the part meanwhile makes them read back again). The turn about each axis is kept
// too, and made anew only for an angle that changed. The rotation is the one `SetLocalEulerAngles`
// makes of the same angles, to the last bit.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstddef>
#include <vector>

class SceneObject;

class EulerPoses {
public:
  EulerPoses() = default;
  // A copy poses other parts: it starts with nothing remembered.
  EulerPoses(const EulerPoses&) {}
  EulerPoses& operator=(const EulerPoses&) {
    parts_.clear();
    next_ = 0;
    return *this;
  }

  // Sets the part's local euler angles (x, y, z) whose `set` flag is on to those of `degrees`, and
  // keeps the others.
  void SetAngles(SceneObject& part, const glm::vec3& degrees, const glm::bvec3& set);

private:
  struct Posed {
    const SceneObject* part;
    glm::vec3 degrees;
    std::array<glm::quat, 3> turns;  // about X, Y and Z
    glm::quat rotation;              // the part's local rotation once given these angles
  };

  Posed* Find(const SceneObject& part);

  // One entry per part posed, in the order first posed: an animator's parts are few.
  std::vector<Posed> parts_;
  std::size_t next_ = 0;  // where the part posed last is
};
