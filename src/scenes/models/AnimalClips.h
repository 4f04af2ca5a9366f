#pragma once
// The procedural clips of an animal, made for its rig: idle (breathing, head bob), walk, run (legs
// swinging fast, body bobbing), dead (falling onto its side), win (jumping), fail (head hanging) and,
// for the animal with two run clips, a second run in which it flaps its wings as it hops along.
//
// Every clip poses every moving part of the rig, resting parts included, so no clip leaves behind a
// pose of the one before it (an animal put back after a crash stands up again when it idles).
#include "platform/anim/AnimationClip.h"
#include "scenes/models/AnimalRig.h"

#include <memory>
#include <string>
#include <vector>

class AnimalClips {
public:
  // Clip names by clip index: 0 idle, 1 walk, 2 run, 3 dead, 4 win, 5 fail, and 6 the second run.
  static std::vector<std::string> Names(bool secondRun);
  // The clips named by `Names(secondRun)`, in that order. Made once a process for each rig and shared
  // by every animal on it: every race builds all the families' animals.
  static std::vector<std::shared_ptr<const AnimationClip>> Make(const AnimalRig& rig, bool secondRun);

private:
  static AnimationClip Idle(const AnimalRig& rig);
  static AnimationClip Walk(const AnimalRig& rig);
  static AnimationClip Run(const AnimalRig& rig);
  static AnimationClip FlapRun(const AnimalRig& rig);
  static AnimationClip Dead(const AnimalRig& rig);
  static AnimationClip Win(const AnimalRig& rig);
  static AnimationClip Fail(const AnimalRig& rig);
  // A clip holding the rest pose on every moving part, for the recipes to override.
  static AnimationClip AtRest(const AnimalRig& rig, std::string name, double seconds, WrapMode wrap);
};
