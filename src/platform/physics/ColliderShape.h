#pragma once
// The solid a collider stands for once its object's scale is applied, in the collider's own frame
// (centred on the collider's centre, turned like its object). Two equal shapes collide alike, which
// is how the physics world sees that a collider needs a new body.
#include <glm/glm.hpp>

#include <variant>

struct ColliderShape {
  struct Box {
    glm::vec3 halfExtents;
    bool operator==(const Box&) const = default;
  };
  struct Sphere {
    float radius;
    bool operator==(const Sphere&) const = default;
  };
  struct Capsule {
    float radius;
    float height;  // end to end, both caps included
    int axis;      // 0 X, 1 Y, 2 Z
    bool operator==(const Capsule&) const = default;
  };

  std::variant<Box, Sphere, Capsule> form;
  bool operator==(const ColliderShape&) const = default;

  // A box of `size` (full lengths along the object's axes) under `scale`. Inline: the physics world
  // asks every box for its shape at every sync to see whether it still stands.
  static ColliderShape ScaledBox(const glm::vec3& size, const glm::vec3& scale) {
    return {Box{glm::abs(size * scale) * 0.5f}};
  }

  // The solid's volume, which weighs the centre of mass of a body made of several.
  float Volume() const;
};
