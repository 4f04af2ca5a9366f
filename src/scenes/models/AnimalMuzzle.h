#pragma once
// The snout of an animal model below its head pivot, shaped for its kind (AnimalEntry::Shape::Muzzle):
// a bridge growing out of the skull, a soft end in the muzzle colour, and a nose or nostrils in the
// dark colour. Every part is a rounded shape, so no flat end shows from any side.
#include "scenes/content/AnimalEntry.h"

class SceneObject;

class AnimalMuzzle {
public:
  static void Build(SceneObject& head, const AnimalEntry& animal);
  // Where the front of the snout lies along the head's +Z, and its height there.
  static float TipZ(const AnimalEntry::Shape& shape);
  static float Height(float headSize);

private:
  struct Style;
  static Style StyleOf(AnimalEntry::Shape::Muzzle muzzle);
  static void Nose(SceneObject& head, const AnimalEntry& animal, const Style& style, float tip);
};
