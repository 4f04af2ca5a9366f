#pragma once
// The moving parts of a built animal model and their rest pose, as the clip recipes need them. Paths
// are below the model object (the one carrying the clip player); angles are degrees.
#include <glm/glm.hpp>

#include <string>
#include <vector>

struct AnimalRig {
  static constexpr const char* kBody = "Body";
  static constexpr const char* kNeck = "Body/Neck";
  static constexpr const char* kHead = "Body/Neck/Head";
  static constexpr const char* kTail = "Body/Tail";
  static constexpr const char* kWingLeft = "Body/WingL";
  static constexpr const char* kWingRight = "Body/WingR";
  static constexpr const char* kTrunk = "Body/Neck/Head/Trunk";

  struct Leg {
    std::string path;
    bool front = true;  // a bird's two legs count as front legs
    bool left = true;
    bool operator==(const Leg&) const = default;
  };

  glm::vec3 bodyRest{0.0f};  // the body pivot's local position
  float neckRest = 0.0f;     // the neck's lean (euler X)
  float headRest = 0.0f;     // the head's euler X, levelling it against the neck's lean
  float tailRest = 0.0f;     // the tail's euler X: below 0 droops, above 0 stands up
  std::vector<Leg> legs;
  bool hasTail = false;
  bool hasWings = false;
  bool hasTrunk = false;
  float trunkRest = 0.0f;  // the trunk's euler X: below 0 its tip hangs forward
  // Height of the model object above its animal's origin when the animal lies on its side.
  float lyingHeight = 0.0f;
  // A size measure (the height of the back) the clips scale their bobs and jumps by.
  float backHeight = 1.0f;

  bool operator==(const AnimalRig&) const = default;
};
