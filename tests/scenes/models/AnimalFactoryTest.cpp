// A built animal: the parts the race needs, its clips, its call and its copies.
#include "scenes/models/AnimalFactory.h"

#include "core/FamilyCodes.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/LightsNew.h"
#include "race/splineMove.h"
#include "scenes/ShippedAnimals.h"
#include "scenes/models/AnimalClips.h"
#include "scenes/models/AnimalModel.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Collects the names family by family, in the order of FamilyCodes::families. It supplies the
// parameters of the EveryAnimal tests, so it runs outside any test, and a catalogue that did not
// load gives an empty list instead of a crash. Those tests would then have no instances at all,
// which the count in ShippedCatalogLoadsForTheBuilds turns into a failure.
std::vector<std::string> ShippedNames() {
  std::vector<std::string> names;
  if (const AnimalCatalog* catalog = ShippedAnimals())
    for (AnimalType family : FamilyCodes::families)
      for (const AnimalEntry& animal : catalog->Of(family).animals) names.push_back(animal.name);
  return names;
}

class AnimalFactoryTest : public EngineFixture {
protected:
  SceneObject& Build(const std::string& name) {
    const AnimalEntry* entry = ShippedAnimals() ? ShippedAnimals()->Find(name) : nullptr;
    // Throwing fails the test that asked, with the name in the message, and lets the callers use
    // the result as a plain reference.
    if (!entry) throw std::runtime_error("no shipped animal " + name);
    return AnimalFactory::Build(engine, *entry);
  }
  // The model child carries the animal's name.
  static SceneObject& Model(SceneObject& animal) { return *animal.FindChild(animal.name); }
  // The path leads down from the model with slashes between the names, as in "Body/LegFL". The
  // part must exist, because the result is used without a check.
  static float LocalEulerX(SceneObject& model, const std::string& path) {
    return model.FindChild(path)->LocalEulerAngles().x;
  }
  // How far a property of a part moves over a clip: the spread of its samples at every frame.
  static float Spread(const AnimationClip& clip, SceneObject& model, const std::function<float()>& read) {
    // Start far outside any expected reading, so that the first sample sets both ends.
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame <= 60; ++frame) {
      // Length is in seconds while Apply takes ticks. In a 2 s clip, frame 30 is sampled at one
      // second's worth of ticks. Frames 0 and 60 include both ends of the clip. Each call poses
      // the model directly, without a player, and the model is left in the last pose.
      clip.Apply(model, clip.Length() * kTicksPerSecond * frame / 60.0);
      low = std::min(low, read());
      high = std::max(high, read());
    }
    return high - low;
  }
};

// Joins the engine fixture with an animal's name as the parameter, so each test below runs once
// for each shipped animal.
class EveryAnimal : public AnimalFactoryTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryAnimal, HasThePartsTheRaceNeeds) {
  SceneObject& animal = Build(GetParam());
  EXPECT_EQ(animal.name, GetParam());
  // Tests that play clips through the engine's frames have to activate the animal first.
  EXPECT_FALSE(animal.ActiveSelf()) << "expected the animal built inactive";
  EXPECT_NE(animal.layer, LayerMask::NameToLayer("Obstacle"));

  auto* body = animal.GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->useGravity) << "expected a body driven by its path";
  EXPECT_FALSE(body->isKinematic);
  EXPECT_EQ(body->constraints, RigidBodyConstraints::FreezeRotation);

  auto* follower = animal.GetComponent<splineMove>();
  ASSERT_NE(follower, nullptr);
  EXPECT_FLOAT_EQ(follower->speed, 20.0f);
  EXPECT_EQ(follower->timeValue, splineMove::TimeValue::speed);
  EXPECT_EQ(follower->pathType, 1);
  EXPECT_EQ(follower->pathMode, 1);

  auto* controller = animal.GetComponent<AnimalController>();
  ASSERT_NE(controller, nullptr);
  SceneObject* collider = animal.FindChild("animalCollider");
  ASSERT_NE(collider, nullptr);
  // The controller must refer to this very child, not merely to some collider.
  EXPECT_EQ(controller->animalCollider.Get(), collider);
  EXPECT_NE(collider->GetComponent<BoxCollider>(), nullptr);
  EXPECT_NE(collider->layer, LayerMask::NameToLayer("Obstacle"));
  ASSERT_TRUE(controller->animalSoundClip);

  auto* anims = animal.GetComponentInChildren<AnimalAnimations>(true);
  ASSERT_NE(anims, nullptr);
  EXPECT_EQ(anims->Object().name, GetParam()) << "expected the model named like the animal";
  auto* clips = anims->GetComponent<ClipPlayer>();
  ASSERT_NE(clips, nullptr) << "expected the clip player beside the clip table";
  // The chicken has a second run clip as entry 6; the others stop at entry 5.
  const std::size_t expectedClips = GetParam() == "CHICKEN" ? 7 : 6;
  ASSERT_EQ(anims->animationNames.size(), expectedClips);
  for (const std::string& name : anims->animationNames)
    EXPECT_NE(clips->GetClip(name), nullptr) << "expected a clip named " << name;
  // Clips are used by their place in the list, so the order matters as much as the names: 0 is
  // idle, 2 is run and 3 is dead.
  EXPECT_TRUE(clips->GetClip(anims->animationNames[0])->Repeats()) << "expected idle to loop";
  EXPECT_TRUE(clips->GetClip(anims->animationNames[2])->Repeats()) << "expected run to loop";
  EXPECT_FALSE(clips->GetClip(anims->animationNames[3])->Repeats()) << "expected dead to hold its last pose";

  auto* lights = animal.GetComponent<LightsNew>();
  ASSERT_NE(lights, nullptr);
  ASSERT_EQ(lights->brakeImgs.size(), 2u);
  const AnimalEntry& entry = *ShippedAnimals()->Find(GetParam());
  for (const Ref<MeshRenderer>& light : lights->brakeImgs) {
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->Object().IsChildOf(animal));
    EXPECT_GT(light->material.emission.r, 0.5f) << "expected a red glow";
    EXPECT_LT(light->material.emission.g, 0.3f) << "expected a red glow";
    // The rear is towards negative z. For a body length of 2 the light must lie behind z = -0.8,
    // where half the body measures 1.
    EXPECT_LT(light->Object().Position().z, -0.4f * entry.shape.bodyLength) << "expected the light at the rear";
  }
}

TEST_P(EveryAnimal, StandsOnItsFeetInsideItsCollider) {
  SceneObject& animal = Build(GetParam());
  const AnimalEntry& entry = *ShippedAnimals()->Find(GetParam());
  const AnimalFactory::Box box = AnimalFactory::ColliderBox(entry.shape);
  // The legs are direct children of Body, next to other parts such as the neck, and are told apart
  // by the start of their names.
  for (SceneObject* part : Model(animal).FindChild("Body")->Children()) {
    if (part->name.rfind("Leg", 0) != 0) continue;
    // The foot is a unit sphere scaled to the foot: its sole is half its height below its centre.
    SceneObject* foot = part->FindChild("Foot");
    ASSERT_NE(foot, nullptr) << part->name;
    const float sole = foot->Position().y - 0.5f * foot->LossyScale().y;
    EXPECT_NEAR(sole, 0.0f, 1e-4f) << "expected " << part->name << " on the ground";
  }
  // The box is given by its centre and full size: a centre at 1.0 with a height of 1.2 reaches
  // from 0.4 to 1.6.
  const float floor = box.centre.y - 0.5f * box.size.y, top = box.centre.y + 0.5f * box.size.y;
  EXPECT_GT(floor, 0.0f) << "expected the collider clear of flat ground";
  // The top of the box must follow the back height that the model itself is built to, so a change
  // to one has to be made in the other.
  EXPECT_NEAR(top, AnimalModel::BackHeight(entry.shape), 1e-4f);
  // Obstacles are laid out for animals of about this size (height of the back, body length and width).
  EXPECT_GE(top, 1.0f);
  EXPECT_LE(top, 2.3f);
  EXPECT_GE(box.size.z, 1.0f);
  EXPECT_LE(box.size.z, 2.5f);
  EXPECT_LE(box.size.x, 1.4f) << "expected room between the lanes";
}

TEST_P(EveryAnimal, RunSwingsTheLegsAndBobsTheBody) {
  SceneObject& animal = Build(GetParam());
  SceneObject& model = Model(animal);
  const ClipPlayer& clips = *model.GetComponent<ClipPlayer>();
  const AnimationClip& run = *clips.GetClip("run");
  for (SceneObject* part : model.FindChild("Body")->Children()) {
    if (part->name.rfind("Leg", 0) != 0) continue;
    // The reader is called after each pose, so it sees the angle of that frame. The spread is the
    // whole swing from the furthest back to the furthest forward.
    const float swing = Spread(run, model, [&] { return part->LocalEulerAngles().x; });
    EXPECT_GT(swing, 60.0f) << "expected " << part->name << " to swing in the run, got " << swing << " degrees";
  }
  SceneObject& body = *model.FindChild("Body");
  EXPECT_GT(Spread(run, model, [&] { return body.LocalPosition().y; }), 0.02f) << "expected the body to bob";
  const AnimationClip& idle = *clips.GetClip("idle");
  // Posing with idle replaces the run pose left by the samples above, so the same model can be
  // used again.
  EXPECT_GT(Spread(idle, model, [&] { return model.FindChild("Body/Neck/Head")->LocalEulerAngles().x; }), 5.0f)
      << "expected the head to bob while idling";
}

TEST_P(EveryAnimal, CallLastsItsRecipe) {
  SceneObject& animal = Build(GetParam());
  const AnimalEntry& entry = *ShippedAnimals()->Find(GetParam());
  const AudioClip& call = *animal.GetComponent<AnimalController>()->animalSoundClip;
  EXPECT_EQ(call.Name(), GetParam() + "_call");
  EXPECT_NEAR(call.Length(), entry.call.length, 0.01) << "expected the call as long as its recipe";
  float peak = 0.0f;
  // Looks at the first channel only and takes absolute values, so a peak on either side of zero
  // counts.
  for (std::size_t frame = 0; frame < call.FrameCount(); ++frame)
    peak = std::max(peak, std::abs(call.Sample(frame, 0)));
  EXPECT_GT(peak, 0.2f) << "expected an audible call";
  EXPECT_LE(peak, 1.0f);
}

// The names are used unchanged as test names, so an animal's name may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryAnimal, ::testing::ValuesIn(ShippedNames()),
                         [](const auto& info) { return info.param; });

TEST_F(AnimalFactoryTest, ShippedCatalogLoadsForTheBuilds) { ASSERT_EQ(ShippedNames().size(), 17u); }

TEST_F(AnimalFactoryTest, DeadLaysTheAnimalOnItsSideAndIdleStandsItUp) {
  SceneObject& animal = Build("ZEBRA");
  SceneObject& model = Model(animal);
  animal.SetActive(true);
  auto* anims = model.GetComponent<AnimalAnimations>();
  anims->PlayAnimationClip(AnimalClip::dead);
  // Dead does not repeat, so after its end the model keeps the last pose, and the checks below
  // look at that.
  RunSeconds(1.0);
  // The y of the up axis is the cosine of the tilt: below 0.2 means more than about 78 degrees
  // away from upright, to either side.
  EXPECT_LT(std::abs(model.Up().y), 0.2f) << "expected the zebra on its side, got up " << model.Up().y;
  EXPECT_GT(model.LocalPosition().y, 0.0f) << "expected the body resting on the ground, not in it";
  anims->PlayAnimationClip(AnimalClip::idle);
  RunFrames(2);
  // Dead changed both the rotation and the height of the model, so idle has to set both back.
  // Otherwise the zebra would stand tilted or float.
  EXPECT_NEAR(model.Up().y, 1.0f, 1e-3f) << "expected idle to stand the zebra up again";
  EXPECT_NEAR(model.LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(AnimalFactoryTest, ElephantSwaysItsTrunkAndRaisesItToWin) {
  SceneObject& model = Model(Build("ELEPHANT"));
  const ClipPlayer& clips = *model.GetComponent<ClipPlayer>();
  SceneObject& trunk = *model.FindChild("Body/Neck/Head/Trunk");
  EXPECT_GT(Spread(*clips.GetClip("idle"), model, [&] { return trunk.LocalEulerAngles().x; }), 10.0f);
  // Poses the model at the very start of the clip, so the trunk has to be up from the first frame
  // on.
  clips.GetClip("win")->Apply(model, 0.0);
  // A z below -0.8 keeps the axis within about 37 degrees of pointing straight back.
  EXPECT_LT(trunk.Up().z, -0.8f) << "expected the trunk held out forward, its hanging axis pointing back";
}

TEST_F(AnimalFactoryTest, ChickenAlternatesRunClipsAndFlapsInTheSecond) {
  SceneObject& chicken = Build("CHICKEN");
  SceneObject& model = Model(chicken);
  chicken.SetActive(true);
  auto* anims = model.GetComponent<AnimalAnimations>();
  auto* clips = model.GetComponent<ClipPlayer>();
  ASSERT_EQ(anims->animationNames.size(), 7u);
  // The two run clips need different names, or the checks below could not tell which of them
  // plays.
  EXPECT_NE(anims->animationNames[6], anims->animationNames[2]);

  anims->PlayAnimationClip(AnimalClip::run);
  RunFrames(1);
  EXPECT_TRUE(clips->IsPlaying(anims->animationNames[6])) << "expected the chicken's first run to be entry 6";
  // The same request again must give the other clip: entry 6 plays first, entry 2 next.
  anims->PlayAnimationClip(AnimalClip::run);
  RunFrames(1);
  EXPECT_TRUE(clips->IsPlaying(anims->animationNames[2])) << "expected the next run to be entry 2";

  SceneObject& wing = *model.FindChild("Body/WingL");
  // Samples the clips directly, whatever the player is doing. "Second run clip" in the messages
  // means entry 6, although it is the one played first.
  const float flap =
      Spread(*clips->GetClip(anims->animationNames[6]), model, [&] { return wing.LocalEulerAngles().z; });
  const float still =
      Spread(*clips->GetClip(anims->animationNames[2]), model, [&] { return wing.LocalEulerAngles().z; });
  EXPECT_GT(flap, 50.0f) << "expected the wings to beat in the second run clip, got " << flap << " degrees";
  EXPECT_LT(still, 1.0f) << "expected the wings folded in the first run clip, got " << still << " degrees";
}

// Clips are made once a process for each rig: a rig that differs in one measure gets clips of its own.
TEST_F(AnimalFactoryTest, ClipsAreMadeForTheRigTheyAreAskedFor) {
  // A bare object without any parts is enough, because the win clip moves the model itself and
  // only its own height is read.
  SceneObject& model = *engine.CreateObject("model");
  AnimalRig small;
  small.backHeight = 1.0f;
  AnimalRig tall = small;
  tall.backHeight = 2.0f;
  // Returns how far the model rises and falls in the win clip made for this rig. Without a clip of
  // that name it returns 0, and the comparison with the taller rig then fails.
  const auto bodyHeightInWin = [&](const AnimalRig& rig) {
    for (const auto& clip : AnimalClips::Make(rig, false))
      if (clip->Name() == "win") return Spread(*clip, model, [&] { return model.LocalPosition().y; });
    return 0.0f;
  };
  const float first = bodyHeightInWin(small);
  // The back is twice as high, so a jump in proportion to it would be twice as high too. The
  // factor of 1.5 leaves room.
  EXPECT_GT(bodyHeightInWin(tall), 1.5f * first) << "expected the taller rig's jump scaled by its back height";
  // Asks for the small rig again after the tall one, which would show clips kept under a key that
  // misses the back height.
  EXPECT_FLOAT_EQ(bodyHeightInWin(small), first) << "expected the same clips for the same rig";
  // Compares the pointers, so an equal clip made anew would not pass.
  EXPECT_EQ(AnimalClips::Make(small, false).front(), AnimalClips::Make(small, false).front())
      << "expected animals on one rig to share its clips, not hold copies";
}

TEST_F(AnimalFactoryTest, OtherAnimalsHaveOneRunClip) {
  SceneObject& horse = Build("HORSE");
  auto* anims = Model(horse).GetComponent<AnimalAnimations>();
  horse.SetActive(true);
  anims->PlayAnimationClip(AnimalClip::run);
  // The second request is the point of the test: for the chicken it would switch to another clip,
  // while here "run" must go on.
  anims->PlayAnimationClip(AnimalClip::run);
  RunFrames(1);
  EXPECT_TRUE(anims->GetComponent<ClipPlayer>()->IsPlaying("run"));
  EXPECT_EQ(anims->animationNames, AnimalClips::Names(false));
}

TEST_F(AnimalFactoryTest, CopyIsACompleteIndependentAnimal) {
  SceneObject& original = Build("LION");
  SceneObject& copy = *engine.Copy(original);
  engine.Destroy(&original);
  // The original is gone before anything is checked, so a reference that still led into it would
  // show up as empty below.
  RunFrames(1);

  EXPECT_EQ(copy.name, "LION");
  auto* controller = copy.GetComponent<AnimalController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->animalCollider.Get(), nullptr) << "expected the copy's collider to outlive the original";
  // Being alive is not enough: the reference must lead to the copy's own collider, and the same
  // holds for its brake lights.
  EXPECT_TRUE(controller->animalCollider->IsChildOf(copy));
  EXPECT_TRUE(controller->animalSoundClip);
  EXPECT_NE(copy.GetComponent<RigidBody>(), nullptr);
  EXPECT_NE(copy.GetComponent<splineMove>(), nullptr);
  auto* lights = copy.GetComponent<LightsNew>();
  ASSERT_EQ(lights->brakeImgs.size(), 2u);
  for (const Ref<MeshRenderer>& light : lights->brakeImgs) {
    ASSERT_TRUE(light) << "expected the copy's brake lights to outlive the original";
    EXPECT_TRUE(light->Object().IsChildOf(copy));
  }

  SceneObject& model = Model(copy);
  auto* anims = model.GetComponent<AnimalAnimations>();
  // The clip table must drive the player on the copy's own model, or playing a clip would not move
  // its legs.
  EXPECT_EQ(anims->thisAnim.Get(), model.GetComponent<ClipPlayer>());
  copy.SetActive(true);
  anims->PlayAnimationClip(AnimalClip::run);
  // Read before the frames run, so that the check below measures movement and not the pose the leg
  // happens to start in.
  const float before = LocalEulerX(model, "Body/LegFL");
  RunFrames(6);
  EXPECT_GT(std::abs(LocalEulerX(model, "Body/LegFL") - before), 10.0f) << "expected the copy's legs to run";
}

}  // namespace
