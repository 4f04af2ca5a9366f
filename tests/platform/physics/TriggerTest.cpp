// Trigger volumes: an entry is told once, again only after leaving, and nothing is pushed.
#include "platform/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace {

// The zone has no body, so the rigid body on the animal is what lets the pair report an entry.
// With gravity off the animal goes exactly where its transform is put.
class ZoneOnTheTrack : public PhysicsFixture {
protected:
  void SetUp() override {
    // The zone spans z from 9.25 to 11.25. The odd quarter keeps its faces off the animal's
    // half-unit positions, so no step ends with faces just touching: the front is at 9.0 in one
    // step and 9.5 in the next.
    zone = MakeBox("ChangeCam", {0, 1, 10.25f}, {4, 4, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    animal = MakeBox("Animal", {0, 1, 0}, {1, 1, 1});
    animal->AddComponent<RigidBody>()->useGravity = false;
    zoneLog = Record(*zone);
    animalLog = Record(*animal);
  }

  // Drives the animal along +z, 0.5 per step.
  void Walk(float from, float to) {
    // Both ends are included and 0.5 adds up without rounding, so a walk from 0 to 20 is 41 steps
    // and one from 10 to 10 is a single step.
    for (float z = from; z <= to; z += 0.5f) {
      animal->SetPosition({0, 1, z});
      Step();
    }
  }

  SceneObject* zone = nullptr;
  SceneObject* animal = nullptr;
  BeginRecorder* zoneLog = nullptr;
  BeginRecorder* animalLog = nullptr;
};

TEST_F(ZoneOnTheTrack, EnteredOnceWhilePassingThrough) {
  Walk(0, 20);
  ASSERT_EQ(animalLog->triggers.size(), 1u) << "expected one entry for one passage, got " << animalLog->triggers.size();
  EXPECT_EQ(animalLog->triggers[0].otherObject, zone);
  EXPECT_EQ(animalLog->triggers[0].otherTag, "ChangeCam");
  EXPECT_EQ(animalLog->triggers[0].other, zone->GetComponent<BoxCollider>());
  ASSERT_EQ(zoneLog->triggers.size(), 1u) << "the zone's object hears of it too";
  EXPECT_EQ(zoneLog->triggers[0].otherObject, animal);
  // The animal's front (z + 0.5) passes the zone's near face (z = 9.25) at z = 9: the 19th step.
  EXPECT_EQ(animalLog->triggerSteps[0], 19);
  EXPECT_TRUE(animalLog->contacts.empty()) << "a trigger is no contact";
}

TEST_F(ZoneOnTheTrack, EnteredAgainOnlyAfterLeaving) {
  Walk(0, 10);
  Walk(10, 10);  // standing inside
  EXPECT_EQ(animalLog->triggers.size(), 1u);
  // The first step of this walk has the animal at z = 0, outside the zone, and that ends the first
  // stay.
  Walk(0, 20);  // put back before the zone, then through it again
  EXPECT_EQ(animalLog->triggers.size(), 2u)
      << "expected a second entry after a put-back, got " << animalLog->triggers.size();
}

TEST_F(ZoneOnTheTrack, SwitchedOffAndOnInsideCountsAsANewEntry) {
  Walk(0, 10);
  zone->GetComponent<BoxCollider>()->SetEnabled(false);
  // A step must run while the collider is off, so that the world sees the pair apart before it is
  // switched on again.
  Step();
  zone->GetComponent<BoxCollider>()->SetEnabled(true);
  Step();
  EXPECT_EQ(animalLog->triggers.size(), 2u);
}

TEST_F(PhysicsFixture, TriggerPushesNothing) {
  World().SetGravity(glm::vec3(0.0f));
  SceneObject* zone = MakeBox("Zone", {0, 0, 5}, {4, 4, 2});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  SceneObject* ball = MakeBall("Ball", {0, 0, 0}, true);
  BeginRecorder* log = Record(*ball);
  ball->GetComponent<RigidBody>()->SetVelocity({0, 0, 10});

  // 100 steps are 2 s, so at speed 10 the ball ends at z = 20, having crossed the zone between 4
  // and 6.
  Step(100);
  EXPECT_EQ(log->triggers.size(), 1u);
  EXPECT_NEAR(ball->Position().z, 20.0f, 1e-3f) << "expected the ball to fly through the zone unslowed";
  EXPECT_NEAR(ball->GetComponent<RigidBody>()->Velocity().z, 10.0f, 1e-4f);
}

TEST_F(PhysicsFixture, TriggersWithoutARigidBodyDoNotMeetEachOther) {
  SceneObject* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  SceneObject* part = MakeBox("Part", {10, 0, 0}, {1, 1, 1});
  BeginRecorder* log = Record(*zone);
  // The part ends at the zone's centre, wholly inside it, yet neither object has a rigid body, so
  // no entry is told.
  for (float x = 10; x >= 0; x -= 0.5f) {
    part->SetPosition({x, 0, 0});
    Step();
  }
  EXPECT_TRUE(log->triggers.empty()) << "a moving obstacle part passing a zone is not an entry";
}

}  // namespace
