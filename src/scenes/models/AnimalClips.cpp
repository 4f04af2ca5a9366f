/*
 * Builds an animal's animation clips in code from the measurements of its rig. Each clip starts
 * from `AtRest`, which gives the parts a curve at their resting values, and then sets new curves
 * for what moves. Looping motion comes from sampled sine waves with whole cycles, one-off motion
 * from a few keys. `Make` builds the set for a rig once and afterwards answers the same shared
 * clips.
 */
#include "scenes/models/AnimalClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <utility>

namespace {

using P = AnimatedProperty;
using Leg = AnimalRig::Leg;

constexpr float kTau = 6.2831853f;
// Keys per cycle of a sampled wave: enough for a smooth curve through them to read as a sine.
constexpr int kKeysPerCycle = 12;

const char* const kIdle = "idle";
const char* const kWalk = "walk";
const char* const kRun = "run";
const char* const kDead = "dead";
const char* const kWin = "win";
const char* const kFail = "fail";
const char* const kFlapRun = "run_flap";

Curve Constant(float value) { return Curve({{0.0f, value}}); }

// Gives `keys` + 1 keys, since both ends are sampled: 12 over 1.2 s puts one at every 0.1 s. The
// last key, at `length`, is what lets a loop end on the value it began with. `keys` must be above
// 0, as it divides.
Curve Sampled(float length, int keys, const std::function<float(float)>& at,
              Curve::Interpolation interpolation = Curve::Interpolation::Smooth) {
  std::vector<Curve::Key> sampled;
  for (int i = 0; i <= keys; ++i) {
    const float t = length * static_cast<float>(i) / static_cast<float>(keys);
    sampled.push_back({t, at(t)});
  }
  return Curve(std::move(sampled), interpolation);
}

// `cycles` whole sine cycles over `length`, so a looping clip joins up; `phase` in turns.
Curve Wave(float length, float base, float amplitude, int cycles, float phase = 0.0f) {
  // Two cycles get 24 steps, so each cycle is sampled equally finely. A phase of 0 starts at
  // `base` and rises, 0.25 starts at the peak, and 0.5 runs opposite to 0.
  return Sampled(length, kKeysPerCycle * cycles, [=](float t) {
    return base + amplitude * std::sin(kTau * (static_cast<float>(cycles) * t / length + phase));
  });
}

Curve Keys(std::vector<Curve::Key> keys) { return Curve(std::move(keys)); }

// Whole leg swings are easier to read as turns: a front and a back leg of the same side swing apart.
float WalkPhase(const Leg& leg) { return leg.front == leg.left ? 0.0f : 0.5f; }
// A gallop: the front legs swing nearly together, the back pair half a stride later.
float GallopPhase(const Leg& leg) { return (leg.front ? 0.0f : 0.5f) + (leg.left ? 0.0f : 0.1f); }
// The number of legs alone decides this, whether or not the rig has wings.
bool IsBird(const AnimalRig& rig) { return rig.legs.size() == 2; }

void RestEuler(AnimationClip& clip, const std::string& path, float x) {
  clip.SetCurve(path, P::EulerX, Constant(x));
  clip.SetCurve(path, P::EulerY, Constant(0.0f));
  clip.SetCurve(path, P::EulerZ, Constant(0.0f));
}

}  // namespace

// The order is that in which `Make` adds the clips, the second run last; change both together.
std::vector<std::string> AnimalClips::Names(bool secondRun) {
  std::vector<std::string> names{kIdle, kWalk, kRun, kDead, kWin, kFail};
  if (secondRun) names.emplace_back(kFlapRun);
  return names;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimalClips::Make(const AnimalRig& rig, bool secondRun) {
  using Clips = std::vector<std::shared_ptr<const AnimationClip>>;
  // Held while building too, so two threads asking for the same new rig do not build it twice.
  static std::mutex guard;
  static std::vector<std::pair<std::pair<AnimalRig, bool>, Clips>> made;
  const std::lock_guard lock(guard);
  const std::pair<AnimalRig, bool> key{rig, secondRun};
  // The whole rig and the flag are compared, so animals with equal rigs share clips. The answer is
  // a copy of the list, but its pointers lead to the same clips.
  for (const auto& [madeFor, clips] : made)
    if (madeFor == key) return clips;
  Clips clips;
  for (AnimationClip (*make)(const AnimalRig&) : {&Idle, &Walk, &Run, &Dead, &Win, &Fail})
    clips.push_back(std::make_shared<const AnimationClip>(make(rig)));
  if (secondRun) clips.push_back(std::make_shared<const AnimationClip>(FlapRun(rig)));
  made.emplace_back(key, clips);
  return clips;
}

// The clip functions set some of these paths and properties again, counting on the later curve to
// take the place of the resting one. A part they leave alone keeps its rest pose.
AnimationClip AnimalClips::AtRest(const AnimalRig& rig, std::string name, double seconds, WrapMode wrap) {
  AnimationClip clip(std::move(name), seconds, wrap);
  clip.SetCurve("", P::PositionY, Constant(0.0f));
  RestEuler(clip, "", 0.0f);
  // The body's rest height is not 0, so every curve that moves the body up or down has to start
  // from `bodyRest.y`.
  clip.SetCurve(AnimalRig::kBody, P::PositionY, Constant(rig.bodyRest.y));
  RestEuler(clip, AnimalRig::kBody, 0.0f);
  RestEuler(clip, AnimalRig::kNeck, rig.neckRest);
  RestEuler(clip, AnimalRig::kHead, rig.headRest);
  for (const Leg& leg : rig.legs) RestEuler(clip, leg.path, 0.0f);
  if (rig.hasTail) RestEuler(clip, AnimalRig::kTail, rig.tailRest);
  if (rig.hasWings) {
    RestEuler(clip, AnimalRig::kWingLeft, 0.0f);
    RestEuler(clip, AnimalRig::kWingRight, 0.0f);
  }
  if (rig.hasTrunk) RestEuler(clip, AnimalRig::kTrunk, rig.trunkRest);
  return clip;
}

AnimationClip AnimalClips::Idle(const AnimalRig& rig) {
  constexpr float kLength = 2.0f;
  AnimationClip clip = AtRest(rig, kIdle, kLength, WrapMode::Loop);
  // Heights scale with the animal: a back 2 high gives a breath of 0.03 up and down.
  clip.SetCurve(AnimalRig::kBody, P::PositionY, Wave(kLength, rig.bodyRest.y, 0.015f * rig.backHeight, 1));
  // The phases stagger the parts: the head peaks at 0 s, the neck at 0.3 s and the body at 0.5 s.
  clip.SetCurve(AnimalRig::kNeck, P::EulerX, Wave(kLength, rig.neckRest, 2.0f, 1, 0.1f));
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Wave(kLength, rig.headRest, 5.0f, 1, 0.25f));
  if (rig.hasTail) clip.SetCurve(AnimalRig::kTail, P::EulerY, Wave(kLength, 0.0f, 10.0f, 1));
  if (rig.hasTrunk) clip.SetCurve(AnimalRig::kTrunk, P::EulerX, Wave(kLength, rig.trunkRest, 10.0f, 1, 0.5f));
  return clip;
}

AnimationClip AnimalClips::Walk(const AnimalRig& rig) {
  constexpr float kLength = 1.0f;
  AnimationClip clip = AtRest(rig, kWalk, kLength, WrapMode::Loop);
  // Front left and back right share phase 0, the other two 0.5, so diagonal pairs swing together.
  for (const Leg& leg : rig.legs) clip.SetCurve(leg.path, P::EulerX, Wave(kLength, 0.0f, 22.0f, 1, WalkPhase(leg)));
  // Two rises per cycle, one for each diagonal pair's step.
  clip.SetCurve(AnimalRig::kBody, P::PositionY, Wave(kLength, rig.bodyRest.y, 0.02f * rig.backHeight, 2));
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Wave(kLength, rig.headRest, 5.0f, 2, 0.25f));
  if (rig.hasTail) clip.SetCurve(AnimalRig::kTail, P::EulerY, Wave(kLength, 0.0f, 12.0f, 1));
  return clip;
}

AnimationClip AnimalClips::Run(const AnimalRig& rig) {
  if (IsBird(rig)) {
    // A bird's run: quick steps, the body waddling and the head thrusting back and forth.
    constexpr float kLength = 0.3f;
    AnimationClip clip = AtRest(rig, kRun, kLength, WrapMode::Loop);
    // Two legs with the same `front` flag get phases 0 and 0.5 here, so they alternate.
    for (const Leg& leg : rig.legs) clip.SetCurve(leg.path, P::EulerX, Wave(kLength, 0.0f, 45.0f, 1, WalkPhase(leg)));
    // One roll to each side per cycle, against two bobs of body and neck: one bob for each step.
    clip.SetCurve(AnimalRig::kBody, P::EulerZ, Wave(kLength, 0.0f, 6.0f, 1));
    clip.SetCurve(AnimalRig::kBody, P::PositionY, Wave(kLength, rig.bodyRest.y, 0.04f * rig.backHeight, 2));
    clip.SetCurve(AnimalRig::kNeck, P::EulerX, Wave(kLength, rig.neckRest, 15.0f, 2));
    return clip;
  }
  constexpr float kLength = 0.4f;
  AnimationClip clip = AtRest(rig, kRun, kLength, WrapMode::Loop);
  // Phases are 0 and 0.1 in front, 0.5 and 0.6 behind. In a 0.4 s stride the right leg trails the
  // left by 0.04 s and the back pair trails the front by 0.2 s.
  for (const Leg& leg : rig.legs) clip.SetCurve(leg.path, P::EulerX, Wave(kLength, 0.0f, 40.0f, 1, GallopPhase(leg)));
  // One rise per stride, unlike the walk's two, because the legs work as a front and a back pair.
  clip.SetCurve(AnimalRig::kBody, P::PositionY, Wave(kLength, rig.bodyRest.y, 0.06f * rig.backHeight, 1));
  clip.SetCurve(AnimalRig::kBody, P::EulerX, Wave(kLength, 0.0f, 5.0f, 1, 0.25f));
  // Positive X lowers the head, as in `Fail`, so phase 0.5 lifts neck and head while the body
  // rises.
  clip.SetCurve(AnimalRig::kNeck, P::EulerX, Wave(kLength, rig.neckRest, 5.0f, 1, 0.5f));
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Wave(kLength, rig.headRest, 8.0f, 1, 0.5f));
  // The tail streams out behind; a trunk swings with the stride.
  if (rig.hasTail) clip.SetCurve(AnimalRig::kTail, P::EulerX, Wave(kLength, rig.tailRest + 25.0f, 8.0f, 2));
  if (rig.hasTrunk) clip.SetCurve(AnimalRig::kTrunk, P::EulerX, Wave(kLength, rig.trunkRest, 15.0f, 1, 0.25f));
  return clip;
}

AnimationClip AnimalClips::FlapRun(const AnimalRig& rig) {
  // Hopping along with the wings beating twice a hop and the body leaning into the run.
  constexpr float kLength = 0.3f;
  AnimationClip clip = AtRest(rig, kFlapRun, kLength, WrapMode::Loop);
  for (const Leg& leg : rig.legs) clip.SetCurve(leg.path, P::EulerX, Wave(kLength, 0.0f, 50.0f, 1, WalkPhase(leg)));
  // Half a sine wave: 0 at both ends of the clip and highest at 0.15 s, by 12% of the back's
  // height. Each loop is one hop.
  const auto hop = [&](float t) {
    return rig.bodyRest.y + 0.12f * rig.backHeight * std::abs(std::sin(kTau * 0.5f * t / kLength));
  };
  clip.SetCurve(AnimalRig::kBody, P::PositionY, Sampled(kLength, kKeysPerCycle, hop));
  clip.SetCurve(AnimalRig::kBody, P::EulerX, Constant(10.0f));
  // Turns the head back by the same 10 degrees that the body leans.
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Constant(rig.headRest - 10.0f));
  // Wings beat outward and up: the left one turns negative about Z, the right one positive.
  clip.SetCurve(AnimalRig::kWingLeft, P::EulerZ, Wave(kLength, -35.0f, 35.0f, 2));
  // The negative amplitude mirrors the left wing: that one moves between -70 and 0 degrees while
  // this one moves between 70 and 0.
  clip.SetCurve(AnimalRig::kWingRight, P::EulerZ, Wave(kLength, 35.0f, -35.0f, 2));
  if (rig.hasTail) clip.SetCurve(AnimalRig::kTail, P::EulerX, Constant(rig.tailRest + 15.0f));
  return clip;
}

AnimationClip AnimalClips::Dead(const AnimalRig& rig) {
  // Topples onto its left side, rocks back a little and lies still with its legs stiff.
  constexpr float kFall = 0.45f, kLength = 0.6f;
  AnimationClip clip = AtRest(rig, kDead, kLength, WrapMode::Once);
  // Goes 5 degrees too far at 0.45 s and settles at 90; this is the rocking back.
  clip.SetCurve("", P::EulerZ, Keys({{0, 0}, {kFall, 95}, {kLength, 90}}));
  // Reaches the lying height just as the fall ends, so the rocking happens at a steady height.
  clip.SetCurve("", P::PositionY, Keys({{0, 0}, {kFall, rig.lyingHeight}, {kLength, rig.lyingHeight}}));
  // Front and back legs turn opposite ways and have no key after the fall.
  for (const Leg& leg : rig.legs)
    clip.SetCurve(leg.path, P::EulerX, Keys({{0, 0}, {kFall, leg.front ? -25.0f : 25.0f}}));
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Keys({{0, rig.headRest}, {kLength, rig.headRest + 20.0f}}));
  if (rig.hasTail)
    clip.SetCurve(AnimalRig::kTail, P::EulerX, Keys({{0, rig.tailRest}, {kLength, rig.tailRest - 10.0f}}));
  return clip;
}

AnimationClip AnimalClips::Win(const AnimalRig& rig) {
  // Jumps for joy: up and down over most of the cycle, then a short stand before the next jump.
  constexpr float kLength = 0.8f, kAirborne = 0.64f;
  // The jump grows with the animal within limits: a back of 0.5 gives 0.3 instead of 0.175, 2
  // gives 0.7, and 4 gives 0.8 instead of 1.4.
  const float height = std::clamp(0.35f * rig.backHeight, 0.3f, 0.8f);
  // From 0 to 1 and back, with the top at 0.32 s, then 0 from 0.64 s to the end. It is 0 at both
  // ends of the clip, so the loop joins up.
  const auto lift = [=](float t) { return t < kAirborne ? std::sin(kTau * 0.5f * t / kAirborne) : 0.0f; };
  AnimationClip clip = AtRest(rig, kWin, kLength, WrapMode::Loop);
  // Straight between close keys: a smooth curve through them would dip below the ground on landing.
  constexpr int kKeys = 16;
  // With 16 steps of 0.05 s the landing at 0.64 s falls between two keys, and the animal reaches
  // the ground at the key at 0.65 s.
  const auto jump = [=](float t) { return height * lift(t); };
  clip.SetCurve("", P::PositionY, Sampled(kLength, kKeys, jump, Curve::Interpolation::Linear));
  for (const Leg& leg : rig.legs) {
    const float tuck = leg.front ? -30.0f : 30.0f;
    // Sharing `lift` with the jump tucks the legs furthest at the top and has them straight again
    // on landing.
    const auto tucked = [=](float t) { return tuck * lift(t); };
    clip.SetCurve(leg.path, P::EulerX, Sampled(kLength, kKeys, tucked, Curve::Interpolation::Linear));
  }
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Constant(rig.headRest - 15.0f));
  if (rig.hasTail) clip.SetCurve(AnimalRig::kTail, P::EulerY, Wave(kLength, 0.0f, 25.0f, 2));
  // An elephant trumpets: trunk raised forward.
  if (rig.hasTrunk) clip.SetCurve(AnimalRig::kTrunk, P::EulerX, Constant(rig.trunkRest - 60.0f));
  if (rig.hasWings) {
    clip.SetCurve(AnimalRig::kWingLeft, P::EulerZ, Wave(kLength, -30.0f, 30.0f, 2));
    // Mirrors the left wing as in `FlapRun`, with a smaller beat of 60 degrees.
    clip.SetCurve(AnimalRig::kWingRight, P::EulerZ, Wave(kLength, 30.0f, -30.0f, 2));
  }
  return clip;
}

AnimationClip AnimalClips::Fail(const AnimalRig& rig) {
  // Hangs its head and sags, and stays so.
  constexpr float kLength = 1.2f, kSagged = 1.0f;
  // Plays once, and the last keys lie at 1.0 s, so the sagging is over 0.2 s before the clip ends.
  AnimationClip clip = AtRest(rig, kFail, kLength, WrapMode::Once);
  clip.SetCurve(AnimalRig::kHead, P::EulerX, Keys({{0, rig.headRest}, {kSagged, rig.headRest + 35.0f}}));
  // The limit keeps a low neck from folding too far: a rest of 60 goes to 75, but 80 stops at 85.
  clip.SetCurve(AnimalRig::kNeck, P::EulerX,
                Keys({{0, rig.neckRest}, {kSagged, std::min(rig.neckRest + 15.0f, 85.0f)}}));
  clip.SetCurve(AnimalRig::kBody, P::PositionY,
                Keys({{0, rig.bodyRest.y}, {kSagged, rig.bodyRest.y - 0.05f * rig.backHeight}}));
  clip.SetCurve(AnimalRig::kBody, P::EulerX, Keys({{0, 0}, {kSagged, 4}}));
  // The tail's drop is limited the same way: -40 goes to -65, but -70 stops at -80.
  if (rig.hasTail)
    clip.SetCurve(AnimalRig::kTail, P::EulerX,
                  Keys({{0, rig.tailRest}, {kSagged, std::max(rig.tailRest - 25.0f, -80.0f)}}));
  return clip;
}
