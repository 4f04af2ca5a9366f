#pragma once
// The head of an animal model below its head pivot: the skull, eyes, snout (AnimalMuzzle.h) or trunk,
// ears, horns or antlers, a bird's beak, comb and wattle, and a lion's mane. Sizes follow the entry's
// head size; the head looks along +Z of its pivot.
#include "scenes/content/AnimalEntry.h"

class SceneObject;

class AnimalHead {
public:
  static void Build(SceneObject& head, const AnimalEntry& animal);

  // The trunk hangs from its own pivot ("Trunk", below the head pivot) turned this far, so clips can
  // sway it.
  static constexpr float kTrunkRest = -20.0f;
  // Where the skull's centre lies along the head's +Z: a little ahead of the pivot, so the neck joins
  // its back.
  static float SkullCentre(float size);

private:
  static void Eyes(SceneObject& head, const AnimalEntry& animal);
  static void Trunk(SceneObject& head, const AnimalEntry& animal);
  static void Ears(SceneObject& head, const AnimalEntry& animal);
  static void Horns(SceneObject& head, const AnimalEntry& animal);
  static void Antler(SceneObject& head, const AnimalEntry& animal, float side);
  static void Bird(SceneObject& head, const AnimalEntry& animal);
  static void LionMane(SceneObject& head, const AnimalEntry& animal);
};
