// The player's animal on a hand-built stage: placement, the camera zoom, obstacle zones and the
// tagged trigger volumes, the crash, the fall from a jump and the put-back at a save point.
#include "race/AnimalRaceFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "race/AnimalController.h"
#include "race/CheckPointsHandler.h"
#include "race/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>

namespace {

using CameraMode = ChangeCameras::CameraMode;
using ObstacleType = Obstacles::ObstacleType;

// The clip holds AudioClip::kSampleRate zero samples. Its name is what counts: the null audio
// device lists played sounds by clip name, and the tests compare against that.
AudioClipPtr SilentClip(const std::string& name) {
  return std::make_shared<AudioClip>(name, 1, std::vector<float>(AudioClip::kSampleRate, 0.0f));
}

// Each test starts from the stage built in SetUp, one frame old, with the animal not yet placed.
// Tests that need a settled animal call Place() first; those that watch the placement itself do
// not.
class AnimalControllerTest : public AnimalRaceFixture {
protected:
  // Builds everything the animal looks up before its component is added and the first frame runs:
  // race controller, camera, views, sounds, path and level. The links from the race controller
  // back to the animal can only be set after that.
  void SetUp() override {
    game = MakeRaceController();
    game->resultPage = engine.CreateObject("ResultPage", nullptr, false);
    game->hitParticle = MakeParticleTemplate();
    camera = MakeMainCamera(60.0f);
    views = MakeCameraViews();
    MakeSoundManager();
    path = MakeStraightPath("PlayerPath", {0, 0, 0});
    MakeLevel(path, nullptr);
    animal = MakeAnimal("Dog", path);
    player = animal->AddComponent<AnimalController>();
    player->animalCollider = Collider(animal);
    // After this one frame the animal already holds its body, camera, particle template and path
    // container, which the first test checks. Frame counts in that test therefore start from here,
    // not from the creation of the animal.
    RunFrames(1);
    // The race controller found no animal of its own in its empty lists.
    game->currentAnimal = animal;
    game->myAnimalController = player;
    game->splinemoveRef = Follower();
  }

  // The object is created inactive and switched on last, so its sound manager and audio sources
  // have all their fields before they become active. Neither source plays on enable, which keeps
  // the list of played sounds empty until the game plays something.
  void MakeSoundManager() {
    SceneObject* object = engine.CreateObject("SoundManager", nullptr, false);
    auto* oneShots = object->AddComponent<AudioSource>();
    oneShots->playOnEnable = false;
    auto* playArea = engine.CreateObject("PlayArea", object)->AddComponent<AudioSource>();
    playArea->playOnEnable = false;
    auto* sound = object->AddComponent<SoundManager>();
    sound->audioSrc = oneShots;
    sound->playAreaScr = playArea;
    sound->crashClip = SilentClip("crash");
    sound->crashClip2 = SilentClip("crash2");
    object->SetActive(true);
  }

  // Returns a reference to the device's own list, so later sounds show up in it too. The cast to a
  // reference throws std::bad_cast if the engine runs on another kind of device, instead of
  // handing back a null.
  const std::deque<PlayedSound>& Played() {
    return dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()).Played();
  }

  splineMove* Follower() const { return animal->GetComponent<splineMove>(); }
  RigidBody* Body() const { return animal->GetComponent<RigidBody>(); }

  // The animal has placed itself on its path and stands halted there.
  void Place() { RunSeconds(0.5); }

  // Something the animal runs into, where it stands; returns the frames until the crash.
  int CrashInto(const std::string& tag) {
    // The centres lie 0.6 apart, while two unit boxes just touch at 1.0. The box thus overlaps the
    // animal's collider from the start, and a halted animal makes contact without moving.
    MakeBox("Hit by", tag, 0, animal->Position() + glm::vec3(0, 0, 0.6f));
    // A result of 10 means the limit was reached, which is why callers that need a crash assert a
    // value below 10. With a "Ground" box all ten frames run.
    return RunUntil([this] { return player->animalDead; }, 10);
  }

  // Hides the base overload of the same name, so the body has to qualify its call to reach it.
  std::vector<SceneObject*> ParticleCopies() const {
    return AnimalRaceFixture::ParticleCopies(game->hitParticle.Get());
  }

  // These pointers own nothing: the objects belong to the engine and are made afresh by SetUp for
  // each test.
  GameController* game = nullptr;
  Camera* camera = nullptr;
  ChangeCameras* views = nullptr;
  SceneObject* path = nullptr;
  SceneObject* animal = nullptr;
  AnimalController* player = nullptr;
};

TEST_F(AnimalControllerTest, PlacesItselfOnItsPathThenStandsHaltedWithItsColliderOn) {
  // The checks up to the path container describe the state after SetUp's single frame, before the
  // delayed placement has run.
  EXPECT_FALSE(Collider(animal)->ActiveSelf()) << "expected the collider off during placement";
  EXPECT_EQ(player->rgBody.Get(), Body());
  EXPECT_EQ(player->mainCam.Get(), camera);
  EXPECT_EQ(player->hitParticleEff.Get(), game->hitParticle.Get());
  EXPECT_EQ(player->pathmanager.Get(), path->GetComponent<PathContainer>());

  // RunUntil tests its condition before each frame, so the result is the exact number of frames
  // needed: 0.1 s at 60 frames a second is 6.
  const int framesToPlacement = RunUntil([this] { return Collider(animal)->ActiveSelf(); }, 60);
  EXPECT_EQ(framesToPlacement, 6) << "expected the placement 0.1 s after the first frame, got " << framesToPlacement
                                  << " frames";
  EXPECT_TRUE(game->canMoveAnimal) << "expected the placement to move the animal";
  // The halt is due 0.3 s after the move, which is 18 frames. Running 17 and then 1 pins it to
  // that exact frame, so neither an early nor a late halt passes.
  RunFrames(17);
  EXPECT_TRUE(game->canMoveAnimal) << "expected the halt only 0.3 s after the move";
  RunFrames(1);
  EXPECT_FALSE(game->canMoveAnimal) << "expected the halt 0.3 s after the move";

  const float placedAt = animal->Position().z;
  EXPECT_GT(placedAt, 0.5f) << "expected the animal a short way along its path, got z = " << placedAt;
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(animal->Position().z, placedAt) << "expected the animal to stand halted";
}

TEST_F(AnimalControllerTest, FieldOfViewZoomsOutWhileMovingAndBackNeverBelowTheInitialView) {
  float lowest = camera->fieldOfView;
  float highest = camera->fieldOfView;
  // Samples the view after every single frame, because an overshoot may last just one frame and
  // would be missed by looking at the end value alone.
  auto watch = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      RunFrames(1);
      lowest = std::min(lowest, camera->fieldOfView);
      highest = std::max(highest, camera->fieldOfView);
    }
  };
  watch(1.0);  // the placement's short move widens the view a little, then it narrows again
  EXPECT_FLOAT_EQ(player->initialCamFOV, 60.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f) << "expected the view back at the initial one once halted";

  // Setting the flag directly is enough to start the zoom, as the view follows canMoveAnimal and
  // not the call that normally sets it.
  game->canMoveAnimal = true;
  watch(0.2);
  // 0.2 s is 12 frames of 0.25 degrees each, so the view goes from 60 to 63. The tolerance of 0.3
  // leaves room for slightly more than one frame's step.
  EXPECT_NEAR(camera->fieldOfView, 63.0f, 15.0f * 0.02f) << "expected 15 degrees a second";
  watch(2.0);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 65.0f) << "expected the view to settle on the target while moving";
  // The target is 5 degrees above the initial view. A step may carry the view past it before it
  // settles, hence the allowance of 15 * 0.02 = 0.3 degrees.
  EXPECT_LE(highest, 65.0f + 15.0f * 0.02f) << "expected at most one step past the target, got " << highest;

  game->canMoveAnimal = false;
  watch(2.0);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f) << "expected the view to settle on the initial one when halted";
  EXPECT_GE(lowest, 60.0f) << "expected the view never below the initial one, got " << lowest;
}

// One row per index. expectedCount is what this zone adds to the running count, not the total:
// over the four rows the total goes 1, 1, 2, 3.
struct ZoneCase {
  int changeCamIndex;
  int expectedCount;
  CameraMode expectedView;
};

TEST_F(AnimalControllerTest, CameraZoneCountsAndSwitchesByItsIndex) {
  const ZoneCase cases[] = {
      {0, 1, CameraMode::hammer},       // an obstacle's view
      {1, 0, CameraMode::defaultView},  // back to the default view, never counted
      {2, 1, CameraMode::spring},       // counted, the view left as it was
      {7, 1, CameraMode::spring},
  };
  Place();
  // Zones are 2 units wide and stand 10 apart, so each teleport leaves the previous zone and
  // enters just the new one.
  float x = 10.0f;
  int count = 0;
  for (const ZoneCase& zoneCase : cases) {
    SceneObject* zone = MakeZone("Zone", "ChangeCam", {x, 0, 0}, zoneCase.changeCamIndex, ObstacleType::hammer_Obs);
    // Reset before each entry to a view that neither a hammer zone nor index 1 selects. That way
    // an untouched view can be told from a switched one.
    views->camMode = CameraMode::spring;
    Teleport(animal, zone->Position());
    count += zoneCase.expectedCount;
    EXPECT_EQ(player->obstacleCount, count) << "changeCamIndex " << zoneCase.changeCamIndex << ": expected count "
                                            << count << ", got " << player->obstacleCount;
    EXPECT_EQ(views->camMode, zoneCase.expectedView)
        << "changeCamIndex " << zoneCase.changeCamIndex << ": expected view " << static_cast<int>(zoneCase.expectedView)
        << ", got " << static_cast<int>(views->camMode);
    // The zone is remembered and marked as triggered for every index, including index 1, which
    // adds nothing to the count.
    EXPECT_EQ(player->obstacle.Get(), zone->GetComponent<Obstacles>());
    EXPECT_TRUE(zone->GetComponent<Obstacles>()->triggeredAlready);
    EXPECT_FALSE(zone->GetComponent<Obstacles>()->triggeredAlready_Ai) << "expected the opponent's flag untouched";
    x += 10.0f;
  }
}

TEST_F(AnimalControllerTest, EveryObstacleKindSelectsItsOwnView) {
  // The trailing underscore keeps this table from hiding the fixture's `views`. Neighbouring rows
  // expect different views, so a missed switch shows up although the view is not reset between
  // zones.
  const std::pair<ObstacleType, CameraMode> views_[] = {
      {ObstacleType::pendulam_Obs, CameraMode::pendulam},
      {ObstacleType::rotator_Obs, CameraMode::rotator},
      {ObstacleType::spiker_1_Obs, CameraMode::spiker1},
      {ObstacleType::hammer_Obs, CameraMode::hammer},
      {ObstacleType::rotatingPendulam_Obs, CameraMode::rotatingPendulam},
      {ObstacleType::spring_Obs, CameraMode::spring},
      {ObstacleType::rotatorLong_Obs, CameraMode::rotatorLong},
      {ObstacleType::chain_Obs, CameraMode::chain},
  };
  Place();
  float x = 10.0f;
  for (const auto& [type, view] : views_) {
    Teleport(animal, MakeZone("Zone", "ChangeCam", {x, 0, 0}, 0, type)->Position());
    EXPECT_EQ(views->camMode, view) << "obstacle type " << static_cast<int>(type) << ": expected view "
                                    << static_cast<int>(view) << ", got " << static_cast<int>(views->camMode);
    x += 10.0f;
  }
  // All eight zones have index 0, and each is a new zone, so each adds one.
  EXPECT_EQ(player->obstacleCount, 8);
}

TEST_F(AnimalControllerTest, ZoneEnteredTwiceCountsOnceButSwitchesTheViewAgain) {
  Place();
  SceneObject* zone = MakeZone("Pendulum zone", "ChangeCam", {10, 0, 0}, 0, ObstacleType::pendulam_Obs);
  Teleport(animal, zone->Position());
  ASSERT_EQ(player->obstacleCount, 1);
  ASSERT_EQ(views->camMode, CameraMode::pendulam);

  // Changes the view away from the pendulum one, so that the second entry has something to switch
  // back.
  views->camMode = CameraMode::defaultView;
  // The animal has to leave the volume first; without this stop at 10 units' distance the next
  // teleport would not be a new entry.
  Teleport(animal, {0, 0, 0});
  Teleport(animal, zone->Position());
  EXPECT_EQ(player->obstacleCount, 1) << "expected the zone counted once, got " << player->obstacleCount;
  EXPECT_EQ(views->camMode, CameraMode::pendulam) << "expected the view switched again";
}

TEST_F(AnimalControllerTest, TriggersBeforeAnyZoneAreIgnoredAndAfterOneUseItsRecord) {
  Place();
  SceneObject* inAir = MakeVolume("Jump", "InAir", {10, 0, 0});
  SceneObject* changeRot = MakeVolume("Turn", "ChangeRot", {20, 0, 0});
  SceneObject* changeCam = MakeVolume("View", "ChangeCam", {30, 0, 0});
  views->camMode = CameraMode::spring;
  // None of these three volumes carries an Obstacles record, and the animal has not met a zone
  // yet, so there is no record to act on.
  for (SceneObject* volume : {inAir, changeRot, changeCam}) Teleport(animal, volume->Position());
  EXPECT_FALSE(player->isInAir);
  EXPECT_EQ(player->airtriggerIndex, 0);
  EXPECT_EQ(Follower()->pathMode, 1) << "expected no switch to waypoint rotation";
  EXPECT_EQ(Follower()->waypointRotation, splineMove::RotationType::none);
  EXPECT_EQ(views->camMode, CameraMode::spring);
  EXPECT_EQ(player->obstacleCount, 0);

  // A zone that changes no view; the volumes without a record then act with its record.
  Teleport(animal, MakeZone("Zone", "Untagged", {40, 0, 0}, 2)->Position());
  // Index 2 counts the zone but leaves the view alone. The record's type is hammer by default, so
  // a wrong switch would show as the hammer view instead of spring.
  ASSERT_EQ(player->obstacleCount, 1);
  // The same three volumes are entered again in the same order. What differs from the first round
  // is that the animal now remembers a zone's record.
  for (SceneObject* volume : {inAir, changeRot, changeCam}) Teleport(animal, volume->Position());
  EXPECT_TRUE(player->isInAir);
  EXPECT_EQ(player->airtriggerIndex, 1);
  // The follower was at path mode 1 in the first round; the "ChangeRot" volume moves it to 0 and
  // makes the waypoints turn the animal on all axes.
  EXPECT_EQ(Follower()->pathMode, 0);
  EXPECT_EQ(Follower()->waypointRotation, splineMove::RotationType::all);
  EXPECT_EQ(Follower()->rotationTarget.Get(), animal);
  EXPECT_EQ(views->camMode, CameraMode::spring) << "expected the record's index 2 to leave the view";
  EXPECT_EQ(player->obstacleCount, 1) << "expected the record already counted";
}

// The tag goes on the box that is hit and also becomes the suffix of the generated test's name, so
// each must be unique and made of letters and digits.
struct ContactCase {
  const char* tag;
  bool crashes;
};

// Inherits the whole stage, so SetUp builds a new one for every tag.
class AnimalContactTest : public AnimalControllerTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(AnimalContactTest, CrashesUnlessTheOtherSideIsTheGround) {
  const ContactCase contact = GetParam();
  Place();
  // The frame count is dropped on purpose here, since the "Ground" case must run to the limit
  // without a crash.
  CrashInto(contact.tag);
  // Kept short because later checks depend on it: explodeNow clears itself 0.3 s after a crash,
  // and a crash plays a second sound later on, which would make the count 2.
  RunFrames(3);
  EXPECT_EQ(player->animalDead, contact.crashes);
  EXPECT_EQ(player->explodeNow, contact.crashes);
  EXPECT_EQ(Body()->useGravity, contact.crashes) << "expected gravity on only after a crash";
  EXPECT_EQ(Played().size(), contact.crashes ? 1u : 0u) << "expected the crash sound only for a crash";
  EXPECT_EQ(ParticleCopies().size(), contact.crashes ? 1u : 0u);
  EXPECT_EQ(game->isLevelFail, contact.crashes);
}

INSTANTIATE_TEST_SUITE_P(Tags, AnimalContactTest,
                         ::testing::Values(ContactCase{"Ground", false}, ContactCase{"Untagged", true}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(AnimalControllerTest, CrashReleasesTheBodyBurstsParticlesAndOpensTheCrashViewAfterThreeSeconds) {
  Place();
  // Gets the animal moving before the hit, so that finding canMoveAnimal false afterwards proves
  // that the crash halted it.
  game->MoveAnimal();
  RunFrames(1);
  ASSERT_LT(CrashInto("Untagged"), 10) << "expected a crash";
  EXPECT_TRUE(player->explodeNow);
  EXPECT_TRUE(game->isLevelFail) << "expected the crash effect in the crash frame";
  EXPECT_FALSE(game->canMoveAnimal) << "expected the race controller to halt the animal";
  EXPECT_TRUE(ClipPlaying(animal, AnimalClip::dead)) << "expected the dead clip";
  EXPECT_TRUE(Body()->useGravity);
  // The fixture builds the body with its rotation frozen, so None shows that the crash lifted that
  // limit.
  EXPECT_EQ(Body()->constraints, RigidBodyConstraints::None);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, "crash");

  const std::vector<SceneObject*> copies = ParticleCopies();
  ASSERT_EQ(copies.size(), 1u) << "expected one copy of the particle template";
  EXPECT_NEAR(glm::distance(copies[0]->Position(), player->hitPos), 0.0f, 1e-5f) << "expected it at the contact point";
  EXPECT_LT(glm::distance(player->hitPos, animal->Position()), 1.0f) << "expected the contact on the animal's box";
  // glm takes w first, so this is the identity: the copy is not turned towards the contact.
  EXPECT_EQ(copies[0]->Rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(copies[0]->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(game->hitParticle->ActiveSelf()) << "expected the template left alone";

  // The hit-stop: the game stands still for three frames; its times run as ever from then on.
  const Ticks crashedAt = engine.Time().NowTicks();
  RunFrames(3);
  EXPECT_EQ(engine.Time().NowTicks(), crashedAt) << "expected the game held for three frames after the hit";
  // The three held frames do not count. Of the 18 frames that make 0.3 s, 17 run here and the last
  // one follows after the check.
  RunFrames(17);
  EXPECT_TRUE(player->explodeNow);
  RunFrames(1);
  EXPECT_FALSE(player->explodeNow) << "expected the crash flag cleared 0.3 s after the crash";

  // 18 frames have run since the hold, so this makes 178, two short of the 180 that make 3 s. The
  // particles live 0.5 s, so their copy is long gone by then.
  RunFrames(160);
  EXPECT_FALSE(game->resultPage->ActiveSelf()) << "expected the crash view only 3 s after the crash";
  EXPECT_TRUE(ParticleCopies().empty()) << "expected the copy to remove itself once its particles died";
  RunFrames(2);
  EXPECT_TRUE(game->resultPage->ActiveSelf()) << "expected the crash view 3 s after the crash";
}

TEST_F(AnimalControllerTest, ContactWhileDeadIsIgnored) {
  Place();
  ASSERT_LT(CrashInto("Untagged"), 10);
  // It falls under gravity onto a rock below.
  MakeBox("Rock", "Untagged", 0, animal->Position() - glm::vec3(0, 3, 0), {4, 1, 4});
  RunSeconds(2.0);
  // Guards the checks below: without the fall there would be no second contact to ignore. The
  // rock's top is 2.5 below the animal's starting height, so a landed animal is well under -1.
  ASSERT_LT(animal->Position().y, -1.0f) << "expected the animal to have fallen onto the rock";
  EXPECT_FALSE(player->explodeNow);
  // A second crash would have added sounds of its own. The count catches it even if its explodeNow
  // flag had already cleared itself.
  EXPECT_EQ(Played().size(), 2u) << "expected only the one crash's two sounds";
}

TEST_F(AnimalControllerTest, CrashInTheFirstJumpSectionFallsAndOpensTheCrashViewAfterOneSecond) {
  Place();
  // This volume carries its own record, so a single entry both supplies the record and starts the
  // jump. A bare "InAir" volume needs an earlier zone for that.
  Teleport(animal, MakeZone("Jump zone", "InAir", {10, 0, 0}, 2)->Position());
  ASSERT_TRUE(player->isInAir);
  ASSERT_EQ(player->airtriggerIndex, 1);
  ASSERT_LT(CrashInto("Untagged"), 10);
  RunFrames(3);  // the hit-stop
  // 59 frames and then 1 make the 60 of one second, counted from the end of the hit-stop. Outside
  // a jump section the same crash takes 3 s to open the view.
  RunFrames(59);
  EXPECT_FALSE(game->resultPage->ActiveSelf());
  RunFrames(1);
  EXPECT_TRUE(game->resultPage->ActiveSelf()) << "expected the fall to open the crash view 1 s after the crash";
}

TEST_F(AnimalControllerTest, ReleaseInTheFirstJumpSectionFalls) {
  Place();
  Teleport(animal, MakeZone("Jump zone", "InAir", {10, 0, 0}, 2)->Position());
  game->MoveAnimal();
  // Halting the animal inside the jump section is itself the fall. The checks that follow run no
  // frame in between, so the state must change within this call.
  game->StopAnimal();
  EXPECT_TRUE(player->animalDead);
  EXPECT_TRUE(Body()->useGravity);
  EXPECT_TRUE(game->isLevelFail);
  // No box was hit, so there is no hit-stop to run off first, unlike in the crash test above.
  RunFrames(59);
  EXPECT_FALSE(game->resultPage->ActiveSelf());
  RunFrames(1);
  EXPECT_TRUE(game->resultPage->ActiveSelf()) << "expected the crash view 1 s after the fall";
}

TEST_F(AnimalControllerTest, PutBackBeforeTheFirstZoneGoesToThePathStart) {
  SceneObject* start = path->GetComponent<PathContainer>()->Waypoint(0);
  // A turned waypoint makes the rotation check meaningful; with an unturned one, an animal that
  // kept its own rotation could pass as well.
  start->SetEulerAngles({0, 30, 0});
  Place();
  ASSERT_LT(CrashInto("Untagged"), 10);
  // Lets the hit-stop pass and the released body fall for a while, so the zero velocities expected
  // below are the work of the put-back.
  RunSeconds(1.0);
  views->camMode = CameraMode::hammer;

  player->PlaceTheAnimalAtLastSavePoint();
  // The index is one less than the count of zones passed: none gives -1 and the path start, one
  // gives save point 0.
  EXPECT_EQ(player->savepiontIndex, -1);
  EXPECT_FALSE(player->animalDead);
  EXPECT_TRUE(player->startFromCheckPoint);
  EXPECT_FALSE(Body()->useGravity);
  EXPECT_EQ(Body()->constraints, RigidBodyConstraints::FreezeRotationZ) << "expected only rotation about Z frozen";
  EXPECT_EQ(Body()->Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(Body()->AngularVelocity(), glm::vec3(0.0f));
  EXPECT_EQ(views->camMode, CameraMode::defaultView);
  // Flags, body and view are checked straight after the call, but the position and rotation are
  // checked after a few frames have run.
  RunFrames(10);
  EXPECT_NEAR(glm::distance(animal->Position(), start->Position()), 0.0f, 1e-4f)
      << "expected the animal to stand at the path's first waypoint";
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(animal->Rotation(), start->Rotation())), 1.0f, 1e-4f)
      << "expected the waypoint's rotation";
}

TEST_F(AnimalControllerTest, PutBackAfterAZoneGoesToThatZonesSavePoint) {
  auto* savePoints = path->AddComponent<CheckPointsHandler>();
  SceneObject* first = engine.CreateObject("SavePoint0");
  first->SetPosition({3, 0, 40});
  first->SetEulerAngles({0, -45, 0});
  SceneObject* second = engine.CreateObject("SavePoint1");
  second->SetPosition({3, 0, 70});
  // Two points at different places show that the index picks the point: a put-back to the last one
  // would land at z = 70 instead of 40.
  savePoints->checkPoints = {first, second};
  Place();
  // The tag triggers nothing by itself, yet index 0 still counts the zone, and the count is what
  // selects the save point.
  Teleport(animal, MakeZone("Zone", "Untagged", {10, 0, 0}, 0)->Position());
  ASSERT_EQ(player->obstacleCount, 1);
  ASSERT_LT(CrashInto("Untagged"), 10);
  RunSeconds(1.0);

  player->PlaceTheAnimalAtLastSavePoint();
  EXPECT_EQ(player->savepiontIndex, 0);
  RunFrames(10);
  EXPECT_NEAR(glm::distance(animal->Position(), first->Position()), 0.0f, 1e-4f)
      << "expected the animal at save point 0";
  EXPECT_NEAR(std::abs(glm::dot(animal->Rotation(), first->Rotation())), 1.0f, 1e-4f);
}

}  // namespace
