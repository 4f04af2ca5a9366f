#pragma once
// Builds an animal's model from rounded primitive shapes below a model object, finished like a
// painted toy: a body pivot carrying the torso and its coat, the legs, the neck with the head, the
// tail, wings for a bird and two brake lights at the rear. The model's origin is between the feet,
// +Z forward; every moving part is its own pivot so clips can turn it.
#include "scenes/content/AnimalEntry.h"
#include "scenes/models/AnimalRig.h"

#include <vector>

class MeshRenderer;
class SceneObject;

class AnimalModel {
public:
  struct Built {
    AnimalRig rig;
    std::vector<MeshRenderer*> brakeLights;  // built switched off
  };

  static Built Build(SceneObject& model, const AnimalEntry& animal);

  // The height of the torso's centre, and of the top of the back, above the feet.
  static float BodyCentreHeight(const AnimalEntry::Shape& shape);
  static float BackHeight(const AnimalEntry::Shape& shape);

private:
  static void BuildTorso(SceneObject& body, const AnimalEntry& animal);
  static void BuildLegs(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig);
  // Below the leg's pivot at the hip: haunch, leg and foot.
  static void BuildLeg(SceneObject& leg, const AnimalEntry& animal);
  static void BuildNeck(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig);
  static void BuildTail(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig);
  static void BuildWings(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig);
  static void ApplyToyFinish(SceneObject& model);
  static std::vector<MeshRenderer*> BuildBrakeLights(SceneObject& body, const AnimalEntry::Shape& shape);
};
