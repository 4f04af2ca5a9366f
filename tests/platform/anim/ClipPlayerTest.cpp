// The clip player: play, play queued, stop, long frames, activity, copies and destruction.
#include "platform/anim/ClipPlayer.h"

#include "RampClip.h"
#include "platform/object/EulerAngles.h"
#include "support/EngineFixture.h"

#include <functional>

namespace {

constexpr float kNear = 1e-4f;
constexpr double kFrame = 1.0 / 60.0;

// Runs an action from inside a frame, as game components call the player.
class Caller : public Component {
public:
  std::function<void()> action;
  void OnFrame() override {
    // The action is taken out before it runs, so it runs in one frame only, and it may set a new
    // action without that one being cleared afterwards.
    if (action) std::exchange(action, nullptr)();
  }
};

// Each clip writes its own time into its own property of the body: "a" x, "b" y, "c" z, "run" the
// head's x.
class ClipPlayerTest : public EngineFixture {
protected:
  ClipPlayerTest() {
    // 0.51 s is 30.6 frames, so "a" ends between two frames. That lets the tests see whether the
    // time left over in the frame passes to the next clip.
    player->AddClip(RampClip("a", 0.51, WrapMode::Once, "Body", AnimatedProperty::PositionX));
    player->AddClip(RampClip("b", 1.0, WrapMode::Once, "Body", AnimatedProperty::PositionY));
    player->AddClip(RampClip("c", 1.0, WrapMode::Once, "Body", AnimatedProperty::PositionZ));
    player->AddClip(RampClip("run", 0.5, WrapMode::Loop, "Body/Head", AnimatedProperty::PositionX));
  }
  glm::vec3 BodyAt() const { return body->LocalPosition(); }
  float HeadX() const { return head->LocalPosition().x; }
  // The frame that runs the action leaves the clip at its start, so the times noted in the tests
  // count from the frame after it.
  void DuringNextFrame(std::function<void()> action) {
    caller->action = std::move(action);
    RunFrames(1);
  }

  SceneObject* animal = engine.CreateObject("animal");
  SceneObject* body = engine.CreateObject("Body", animal);
  SceneObject* head = engine.CreateObject("Head", body);
  ClipPlayer* player = animal->AddComponent<ClipPlayer>();
  Caller* caller = animal->AddComponent<Caller>();
};

TEST_F(ClipPlayerTest, QueuedClipStartsExactlyWhereTheOneBeforeEnded) {
  DuringNextFrame([&] {
    player->Play("a");
    player->PlayQueued("b");
  });
  EXPECT_TRUE(player->IsPlaying("a"));
  RunFrames(30);  // 0.5 s into "a"
  EXPECT_TRUE(player->IsPlaying("a")) << "expected \"a\" still playing at 0.5 s of 0.51 s";
  EXPECT_FLOAT_EQ(BodyAt().y, 0.0f) << "\"b\" moved before \"a\" ended";
  RunFrames(1);  // 0.5167 s: "a" ended at 0.51
  EXPECT_FALSE(player->IsPlaying("a"));
  EXPECT_TRUE(player->IsPlaying("b"));
  EXPECT_NEAR(BodyAt().x, 0.51f, kNear) << "expected \"a\" left at its last pose";
  // 31 frames are 0.5167 s; less the 0.51 s of "a", that leaves "b" about 0.0067 s in. Starting it
  // at the frame instead would leave it at 0.
  EXPECT_NEAR(BodyAt().y, 31 * kFrame - 0.51, kNear) << "expected \"b\" to have run since the moment \"a\" ended";
}

TEST_F(ClipPlayerTest, LoopingClipWrapsAndPlaysOnWithoutAQueue) {
  DuringNextFrame([&] { player->Play("run"); });
  RunFrames(42);  // 0.7 s
  EXPECT_TRUE(player->IsPlaying("run"));
  // 0.7 s in a cycle of 0.5 s is 0.2 s into the second one.
  EXPECT_NEAR(HeadX(), 0.2f, kNear);
}

TEST_F(ClipPlayerTest, ClipQueuedBehindALoopStartsAtTheEndOfItsCycle) {
  DuringNextFrame([&] { player->Play("run"); });
  RunFrames(35);  // 0.5833 s: in the second cycle
  player->PlayQueued("a");
  player->PlayQueued("b");
  // 35 and 24 frames make 59, one short of the second cycle's end at 1.0 s. The wait is for the
  // cycle under way when the clip was queued, not for a full one after that.
  RunFrames(24);  // 0.9833 s
  EXPECT_TRUE(player->IsPlaying("run")) << "expected the loop to finish its cycle first";
  RunFrames(1);  // 1.0 s
  EXPECT_TRUE(player->IsPlaying("a"));
  // A loop's end is the start of its next cycle, so it is left at 0 and not at its full length of
  // 0.5.
  EXPECT_NEAR(HeadX(), 0.0f, kNear) << "expected the loop left at the end of its cycle";
  EXPECT_NEAR(BodyAt().x, 0.0f, kNear);
}

TEST_F(ClipPlayerTest, LoopInTheQueueWithMoreBehindItPlaysOneCycle) {
  DuringNextFrame([&] {
    player->Play("a");
    player->PlayQueued("run");
    player->PlayQueued("b");
  });
  RunFrames(75);  // 1.25 s: "a" 0.51 s, one cycle of "run" 0.5 s, then "b"
  EXPECT_TRUE(player->IsPlaying("b"));
  // 1.25 - 0.51 - 0.5 = 0.24 s into "b".
  EXPECT_NEAR(BodyAt().y, 0.24f, kNear);
}

TEST_F(ClipPlayerTest, PlayQueuedAfterStoppingEverythingShowsTheClipAtOnce) {
  DuringNextFrame([&] { player->Play("run"); });
  RunFrames(10);
  // Both calls fall in one frame. With everything stopped there is no clip to wait for, so the
  // queued one starts like a plain Play.
  DuringNextFrame([&] {
    player->Stop();
    player->PlayQueued("a");
  });
  EXPECT_FALSE(player->IsPlaying("run"));
  EXPECT_TRUE(player->IsPlaying("a"));
  EXPECT_NEAR(BodyAt().x, 0.0f, kNear) << "expected \"a\" posed at its start in the frame it was asked for";
  const float headStopped = HeadX();
  RunFrames(6);
  EXPECT_NEAR(BodyAt().x, 0.1f, kNear);
  EXPECT_FLOAT_EQ(HeadX(), headStopped) << "the stopped clip kept moving";
}

TEST_F(ClipPlayerTest, PlayStartsOverAndForgetsTheQueue) {
  DuringNextFrame([&] {
    player->Play("a");
    player->PlayQueued("b");
  });
  RunFrames(20);
  // Playing the clip that is already running starts it over from 0 and does not count as a repeat
  // to be ignored.
  DuringNextFrame([&] { player->Play("a"); });
  EXPECT_NEAR(BodyAt().x, 0.0f, kNear) << "expected \"a\" back at its start";
  RunSeconds(1.0);
  EXPECT_FALSE(player->IsPlaying()) << "expected nothing after \"a\": Play drops the queue";
  EXPECT_FLOAT_EQ(BodyAt().y, 0.0f);
}

TEST_F(ClipPlayerTest, UnknownClipChangesNothing) {
  DuringNextFrame([&] { player->Play("run"); });
  EXPECT_FALSE(player->Play("fly"));
  // A refused name must leave the playing loop as it was: neither stopped nor given something to
  // follow it.
  EXPECT_FALSE(player->PlayQueued("fly"));
  EXPECT_TRUE(player->IsPlaying("run"));
  EXPECT_EQ(player->GetClip("fly"), nullptr);
  ASSERT_NE(player->GetClip("run"), nullptr);
  EXPECT_EQ(player->GetClip("run")->Wrap(), WrapMode::Loop);
}

TEST_F(ClipPlayerTest, LongFramePassesSeveralShortClipsInOrder) {
  // The three clips are replaced under their old names by ones of 0.03 s, so a single frame can
  // pass all of them.
  player->AddClip(RampClip("a", 0.03, WrapMode::Once, "Body", AnimatedProperty::PositionX));
  player->AddClip(RampClip("b", 0.03, WrapMode::Once, "Body", AnimatedProperty::PositionY));
  player->AddClip(RampClip("c", 0.03, WrapMode::Once, "Body", AnimatedProperty::PositionZ));
  ASSERT_EQ(player->Clips().size(), 4u) << "expected clips of the same name replaced";
  DuringNextFrame([&] {
    player->Play("a");
    for (const char* next : {"b", "c", "run"}) player->PlayQueued(next);
  });
  engine.RunFrame(kMaxFrameTicks);  // 0.1 s
  EXPECT_NEAR(BodyAt().x, 0.03f, kNear);
  EXPECT_NEAR(BodyAt().y, 0.03f, kNear);
  EXPECT_NEAR(BodyAt().z, 0.03f, kNear);
  EXPECT_TRUE(player->IsPlaying("run"));
  // 0.1 s less three clips of 0.03 s leaves 0.01 s for the loop. Each clip passed on the way must
  // still be left at its last pose, even though no frame ended inside it.
  EXPECT_NEAR(HeadX(), 0.01f, kNear);
}

TEST_F(ClipPlayerTest, InactivePlayerStandsStillAndGoesOnWhereItStood) {
  DuringNextFrame([&] { player->Play("b"); });
  RunFrames(12);  // 0.2 s
  animal->SetActive(false);
  RunSeconds(1.0);
  animal->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("b"));
  RunFrames(6);
  // 12 frames before the pause and 6 after it make 0.3 s; the second spent inactive adds nothing.
  EXPECT_NEAR(BodyAt().y, 0.3f, kNear);
  player->SetEnabled(false);
  RunSeconds(1.0);
  EXPECT_NEAR(BodyAt().y, 0.3f, kNear) << "a disabled player moved";
  player->SetEnabled(true);
  RunFrames(6);
  EXPECT_NEAR(BodyAt().y, 0.4f, kNear);
}

TEST_F(ClipPlayerTest, ClipAskedForWhileInactiveStartsOnActivation) {
  animal->SetActive(false);
  RunFrames(5);
  player->Play("b");
  RunSeconds(1.0);
  animal->SetActive(true);
  RunFrames(6);
  // 6 frames after activation: neither the clip's start nor its progress counts from the Play
  // call, which came a second earlier.
  EXPECT_NEAR(BodyAt().y, 0.1f, kNear);
}

TEST_F(ClipPlayerTest, DefaultClipStartsOnEveryActivation) {
  player->SetDefaultClip("b");
  animal->SetActive(false);
  animal->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("b"));
  RunFrames(30);
  // Switched off half a second in. Unlike a clip started by Play, which goes on where it stood,
  // the default clip begins again on the next activation.
  animal->SetActive(false);
  animal->SetActive(true);
  RunFrames(6);
  EXPECT_NEAR(BodyAt().y, 0.1f, kNear) << "expected the default clip from its start again";
}

TEST_F(ClipPlayerTest, TimeScaleZeroHoldsTheClip) {
  DuringNextFrame([&] { player->Play("b"); });
  RunFrames(12);
  engine.Time().SetTimeScale(0.0f);
  RunFrames(30);
  // The 12 frames before the change count and the 30 at time scale 0 do not, so "b" stays at 0.2
  // s.
  EXPECT_NEAR(BodyAt().y, 0.2f, kNear);
}

TEST_F(ClipPlayerTest, CopyTakesTheClipsButNotWhatPlays) {
  player->SetDefaultClip("run");
  DuringNextFrame([&] { player->Play("b"); });
  SceneObject* copy = engine.Copy(*animal);
  auto* copied = copy->GetComponent<ClipPlayer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Clips().size(), 4u);
  EXPECT_EQ(copied->DefaultClip(), "run");
  EXPECT_TRUE(copied->IsPlaying("run")) << "expected the copy to start its default clip";
  EXPECT_TRUE(player->IsPlaying("b"));
  RunFrames(6);
  EXPECT_NEAR(copy->FindChild("Body/Head")->LocalPosition().x, 0.1f, kNear);
  // The copy's body has not moved in y, so "b", which was playing on the original, was not carried
  // over.
  EXPECT_NEAR(copy->FindChild("Body")->LocalPosition().y, 0.0f, kNear);
}

TEST_F(ClipPlayerTest, PartKeepsTheAnglesItIsNotAnimatedInFromFrameToFrame) {
  // A pitch past a quarter turn cannot be read back from the rotation; the player keeps the heading
  // it found at the start instead of reading a turned-round one back each frame.
  head->SetLocalEulerAngles({0, 90, 0});
  AnimationClip nod("nod", 1.0, WrapMode::Once);
  nod.SetCurve("Body/Head", AnimatedProperty::EulerX,
               Curve({{0.0f, 0.0f}, {1.0f, 150.0f}}, Curve::Interpolation::Linear));
  player->AddClip(std::move(nod));
  DuringNextFrame([&] { player->Play("nod"); });
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames(1);
    // The pitch grows by 2.5 degrees a frame and passes 90 after frame 36; from there on a heading
    // read back from the rotation would come out turned round.
    const glm::quat expected = QuatFromEuler({150.0f * static_cast<float>(frame) / 60.0f, 90, 0});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared; it is 1 when the two agree.
    const float apart = 1.0f - std::abs(glm::dot(head->LocalRotation(), expected));
    ASSERT_LT(apart, 1e-5f) << "frame " << frame << ": expected pitch " << 2.5f * static_cast<float>(frame)
                            << " at heading 90, got euler angles (" << head->LocalEulerAngles().x << ", "
                            << head->LocalEulerAngles().y << ", " << head->LocalEulerAngles().z << ")";
  }
}

TEST_F(ClipPlayerTest, DestroyingTheObjectOrAPartMidClipIsSafe) {
  AnimationClip both("both", 1.0, WrapMode::Loop);
  both.SetCurve("Body", AnimatedProperty::PositionY, Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear));
  both.SetCurve("Body/Head", AnimatedProperty::PositionY,
                Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear));
  player->AddClip(std::move(both));
  DuringNextFrame([&] { player->Play("both"); });
  RunFrames(6);
  // The clip still has a curve for the head, so from here on the player must pass that part over
  // while it keeps posing the body.
  engine.Destroy(head);
  RunFrames(6);
  EXPECT_NEAR(BodyAt().y, 0.2f, kNear) << "expected the body to animate on without its head";

  Ref<ClipPlayer> ref = player;
  // Leaves a clip waiting behind the loop, so the player is destroyed with both a playing clip and
  // a queue.
  player->PlayQueued("a");
  DuringNextFrame([&] { engine.Destroy(animal); });
  RunFrames(30);
  EXPECT_FALSE(ref) << "expected the player gone with its object";
}

}  // namespace
