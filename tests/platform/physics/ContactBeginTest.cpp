// Contact begins: once per meeting, at the step the solids first touch, to both objects.
#include "platform/physics/PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

namespace {

// A path-driven animal (gravity off) walks on while an animated hammer (a collider with no rigid body,
// moved by its transform) swings through it.
class DrivenMeetsKinematic : public PhysicsFixture {
protected:
  // With gravity off, the animal's place comes from SetPosition alone. The hammer gets no rigid
  // body, so the pair is one driven body against one bare collider.
  void SetUp() override {
    animal = MakeBox("Animal", {0, 1, 0}, {1, 1, 1});
    animal->AddComponent<RigidBody>()->useGravity = false;
    hammer = MakeBox("Hammer", {5, 1, 0}, {1, 1, 1});
    animalLog = Record(*animal);
    hammerLog = Record(*hammer);
  }

  // The hammer's left face reaches the animal's right face (x = 0.5) after 4.5 / 0.3 = 15 moves: it
  // is 0.1 away after the 13th and 0.2 deep after the 14th.
  void Swing(int moves) {
    for (int k = 1; k <= moves; ++k) {
      // The place is worked out from the start each time, not added up, so a second call swings
      // from x = 5 again. The animal's small step along z does accumulate and keeps it walking.
      hammer->SetPosition({5.0f - 0.3f * k, 1, 0});
      animal->SetPosition(animal->Position() + glm::vec3(0, 0, 0.01f));
      Step();
    }
  }

  SceneObject* animal = nullptr;
  SceneObject* hammer = nullptr;
  BeginRecorder* animalLog = nullptr;
  BeginRecorder* hammerLog = nullptr;
};

// The boxes' half widths add up to 1. The centres are 5 - 0.3 * 13 = 1.1 apart after move 13 and
// 0.8 after move 14, so the begin belongs to step 14. The four moves after it keep the boxes
// overlapping and must add nothing.
TEST_F(DrivenMeetsKinematic, BeginsOnceAtTheStepTheyFirstOverlap) {
  Swing(18);
  ASSERT_EQ(animalLog->contacts.size(), 1u)
      << "expected one begin while the hammer stays in the animal, got " << animalLog->contacts.size();
  EXPECT_EQ(animalLog->contactSteps[0], 14) << "expected the begin at the first overlapping step";
  ASSERT_EQ(hammerLog->contacts.size(), 1u) << "the hammer's object hears of it too";
  EXPECT_EQ(hammerLog->contactSteps[0], 14);
  EXPECT_TRUE(animalLog->triggers.empty());
}

TEST_F(DrivenMeetsKinematic, EventNamesTheOtherSideAndHowTheyMet) {
  Swing(14);
  ASSERT_EQ(animalLog->contacts.size(), 1u);
  const ContactEvent& seenByAnimal = animalLog->contacts[0];
  EXPECT_EQ(seenByAnimal.other, hammer->GetComponent<BoxCollider>());
  EXPECT_EQ(seenByAnimal.otherObject, hammer);
  EXPECT_EQ(seenByAnimal.otherTag, "Hammer");
  EXPECT_EQ(seenByAnimal.otherBody, nullptr) << "the hammer has no rigid body";
  // The list must hold a point before its first entry is read.
  ASSERT_FALSE(seenByAnimal.contacts.empty());
  const ContactPoint& first = seenByAnimal.contacts[0];
  EXPECT_LT(first.normal.x, -0.9f) << "expected a normal from the hammer towards the animal (-x), got x = "
                                   << first.normal.x;
  EXPECT_LE(first.separation, 0.0f);
  // After 14 moves the hammer's left face is at 0.8 - 0.5 = 0.3 and the animal's right face at
  // 0.5; 0.4 is the middle of that overlap.
  EXPECT_NEAR(first.point.x, 0.4f, 0.15f) << "expected the point in the overlap between x 0.3 and 0.5";
  // The animal is driven (no velocity); the hammer moved -0.3 per 0.02 s step.
  EXPECT_NEAR(seenByAnimal.relativeVelocity.x, 15.0f, 0.5f)
      << "expected the animal closing at +15 relative to the hammer";

  ASSERT_EQ(hammerLog->contacts.size(), 1u);
  const ContactEvent& seenByHammer = hammerLog->contacts[0];
  EXPECT_EQ(seenByHammer.otherObject, animal);
  EXPECT_EQ(seenByHammer.otherBody, animal->GetComponent<RigidBody>());
  // The same meeting is told twice with signs mirrored: the hammer gets a +x normal and a relative
  // velocity of -15 where the animal got -x and +15.
  EXPECT_GT(seenByHammer.contacts[0].normal.x, 0.9f) << "each side sees the normal pointing at itself";
  EXPECT_NEAR(seenByHammer.relativeVelocity.x, -15.0f, 0.5f);
}

TEST_F(DrivenMeetsKinematic, DrivenBodyStaysWhereItsTransformPutsIt) {
  // After 18 moves the hammer's centre is at -0.4, well inside and past the animal's centre. A
  // body answering to the overlap would have been pushed along x by then.
  Swing(18);
  EXPECT_NEAR(animal->Position().x, 0.0f, 1e-6f) << "the hammer's push must not move a driven body";
  EXPECT_EQ(animal->GetComponent<RigidBody>()->Velocity(), glm::vec3(0.0f));
}

TEST_F(DrivenMeetsKinematic, BeginsAgainOnlyAfterParting) {
  Swing(14);
  hammer->SetPosition({5, 1, 0});
  // This step lets the physics see the two apart. The second swing then overlaps once more at its
  // 14th move and brings the second begin.
  Step();
  Swing(14);
  EXPECT_EQ(animalLog->contacts.size(), 2u) << "expected a second begin after the hammer drew back";
}

enum class AnimalShape { Box, Capsule, Sphere };

// The fixture's setup is joined with a shape parameter, so the one test body below runs once for
// every shape listed in the instantiation.
class GrazingTheFloor : public PhysicsFixture, public ::testing::WithParamInterface<AnimalShape> {};

// A path carries the animal along the floor with its collider's bottom at the floor's height, give or
// take a rounding: it touches, parts by a hair, touches again. That is one contact, not one per touch.
TEST_P(GrazingTheFloor, StaysOneContact) {
  MakeGround();
  SceneObject* animal = engine.CreateObject("Animal");
  // This is the height of the object's centre that puts the collider's bottom at the floor: 0.5
  // for the box and the sphere, 1.0 for the capsule.
  float height = 0.5f;
  switch (GetParam()) {
    case AnimalShape::Box: animal->AddComponent<BoxCollider>(); break;
    case AnimalShape::Capsule:
      animal->AddComponent<CapsuleCollider>();
      height = 1.0f;
      break;
    case AnimalShape::Sphere: animal->AddComponent<SphereCollider>(); break;
  }
  animal->AddComponent<RigidBody>()->useGravity = false;
  BeginRecorder* log = Record(*animal);
  for (int k = 0; k < 300; ++k) {
    // Even steps press 0.001 into the floor and odd ones lift 0.001 off it, while z runs from -15
    // to 14.9. Counting every touch as a new meeting would log up to 150 begins instead of one.
    animal->SetPosition({0, height + (k % 2 ? 0.001f : -0.001f), -15.0f + 0.1f * k});
    Step();
  }
  EXPECT_EQ(log->contacts.size(), 1u) << "expected one contact with the floor, got " << log->contacts.size();
}

std::string ShapeName(const ::testing::TestParamInfo<AnimalShape>& info) {
  switch (info.param) {
    case AnimalShape::Box: return "Box";
    case AnimalShape::Capsule: return "Capsule";
    case AnimalShape::Sphere: return "Sphere";
  }
  // Reached only for a value outside the enum. GoogleTest builds test names from these strings, so
  // they have to be distinct and made of letters, digits or underscores.
  return "";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GrazingTheFloor,
                         ::testing::Values(AnimalShape::Box, AnimalShape::Capsule, AnimalShape::Sphere), ShapeName);

TEST_F(PhysicsFixture, ColliderOnAChildTellsTheRigidBodysObjectToo) {
  MakeGround();
  SceneObject* animal = engine.CreateObject("Animal");
  animal->SetPosition({0, 2, 0});
  animal->AddComponent<RigidBody>();
  SceneObject* body = engine.CreateObject("animalCollider", animal);
  // The box's centre is half a unit above the root, so its bottom is level with the root's own
  // position. That is why the root ends at y = 0 once the box has landed.
  body->SetLocalPosition({0, 0.5f, 0});
  body->AddComponent<BoxCollider>();
  BeginRecorder* rootLog = Record(*animal);
  BeginRecorder* childLog = Record(*body);

  // A hundred steps of 0.02 s are two seconds, enough for the drop of 2 units and for settling on
  // the floor. A begin repeated while resting would show up in the counts.
  Step(100);
  ASSERT_EQ(rootLog->contacts.size(), 1u) << "expected the body's object to hear of its child's landing";
  EXPECT_EQ(childLog->contacts.size(), 1u);
  EXPECT_EQ(rootLog->contacts[0].otherTag, "Ground");
  EXPECT_NEAR(animal->Position().y, 0.0f, 0.05f) << "the child's box (centre 0.5 up) rests on the floor";
}

TEST_F(PhysicsFixture, SolidsWithoutARigidBodyNeverMeet) {
  MakeBox("Wall", {0, 0, 0}, {2, 2, 2});
  SceneObject* swinging = MakeBox("Swing", {3, 0, 0}, {2, 2, 2});
  BeginRecorder* log = Record(*swinging);
  for (int k = 1; k <= 10; ++k) {
    // The centres start 3 apart and the half widths add up to 2, so the boxes overlap from the
    // fourth move (1.8) and coincide after the tenth.
    swinging->SetPosition({3.0f - 0.3f * k, 0, 0});
    Step();
  }
  EXPECT_TRUE(log->contacts.empty()) << "two obstacle parts passing through each other are no contact";
}

TEST_F(PhysicsFixture, DisabledColliderTakesNoPart) {
  SceneObject* ground = MakeGround();
  SceneObject* ball = MakeBall("Ball", {0, 1, 0}, true);
  BeginRecorder* log = Record(*ball);
  ground->GetComponent<BoxCollider>()->SetEnabled(false);

  // Twenty steps are 0.4 s. At ordinary gravity the ball falls about 0.8 in that time, from 1 to
  // roughly 0.2, with nothing to stop it.
  Step(20);
  EXPECT_LT(ball->Position().y, 0.4f) << "expected the ball to sink into a floor that is switched off";
  EXPECT_TRUE(log->contacts.empty());

  ground->GetComponent<BoxCollider>()->SetEnabled(true);
  // Nothing moved into anything here: a begin is also due when a collider is switched on where
  // another body already overlaps it.
  Step();
  EXPECT_EQ(log->contacts.size(), 1u) << "switched back on inside the ball, the floor begins a contact";
}

// Destroys its own object when it is hit, and switches off the collider that hit it.
class SelfDestroyer : public Component {
public:
  // The count lives in the test, not in the component, because the component goes away with its
  // object. It must be set before the first contact and outlive the run.
  int* hits = nullptr;
  // Both changes are made while contacts are being handed out, so the delivery has to cope with a
  // collider switched off and an object marked for destruction partway through.
  void OnContactBegin(const ContactEvent& event) override {
    ++*hits;
    event.other->SetEnabled(false);
    GetEngine().Destroy(&Object());
  }
};

TEST_F(PhysicsFixture, HandlersMayDestroyTheirObjectAndSwitchOffTheOther) {
  SceneObject* ground = MakeGround();
  SceneObject* first = MakeBall("First", {0, 0.6f, 0}, true);
  // The second ball starts at the same height three units to the side and has no handler, so
  // whatever happens to it follows from the floor being switched off.
  SceneObject* second = MakeBall("Second", {3, 0.6f, 0}, true);
  int hits = 0;
  first->AddComponent<SelfDestroyer>()->hits = &hits;
  // These references turn false once their object is gone, which the raw pointer first cannot
  // show; it must not be followed after the run.
  Ref<SceneObject> firstRef(first);
  Ref<SceneObject> secondRef(second);

  RunSeconds(1.0);
  EXPECT_EQ(hits, 1) << "expected one begin for the ball that destroyed itself, got " << hits;
  EXPECT_FALSE(firstRef) << "expected the ball that destroyed itself to be gone";
  EXPECT_TRUE(secondRef);
  EXPECT_FALSE(ground->GetComponent<BoxCollider>()->Enabled());
  EXPECT_LT(second->Position().y, -1.0f) << "the floor was switched off: the other ball falls through it";
}

}  // namespace
