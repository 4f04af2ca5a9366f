#pragma once
// Builds one race-ready animal from its catalog entry, inactive:
//
//   NAME                 rigid body (driven by its path until a crash), path follower, player
//                        controller with the synthesised call, brake lights (glowing), the crash's
//                        tumble, the running dust, the water splash, the lean into curves
//   ├─ animalCollider    the box that meets obstacles, around torso and legs; in a crash it lies
//   │                    down with the model and holds all of it
//   ├─ NAME              the model: clip player and clip index table (AnimalAnimations)
//   │  └─ Body ...       the primitive parts (see AnimalModel.h)
//   ├─ RunningDust       the dust trail's particles
//   └─ Splash            the splash's particles
//
// The model carries the animal's name too: the clip table tells the animal with two run clips by the
// name of its own object. Every object is on the "Default" layer, never on "Obstacle", so the
// opponent's obstacle probe does not see animals.
#include "scenes/content/AnimalEntry.h"

#include <glm/glm.hpp>

class Engine;
class SceneObject;

class AnimalFactory {
public:
  // The animal that alternates between two run clips (the second is clip 6).
  static constexpr const char* kAlternatingAnimal = "CHICKEN";
  static constexpr const char* kColliderName = "animalCollider";
  // The path follower's speed in units per second.
  static constexpr float kRunSpeed = 20.0f;

  // Under `parent`, or a root when it is null.
  static SceneObject& Build(Engine& engine, const AnimalEntry& animal, SceneObject* parent = nullptr);

  // The collider box of an animal of that shape: centre and full size in the animal's axes.
  struct Box {
    glm::vec3 centre;
    glm::vec3 size;
  };
  static Box ColliderBox(const AnimalEntry::Shape& shape);
};
