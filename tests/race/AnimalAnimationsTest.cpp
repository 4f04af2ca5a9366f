// Clips by index, the alternating run clips of "CHICKEN", and the menu scene's idling.
#include "race/AnimalAnimations.h"

#include "support/EngineFixture.h"

#include "platform/anim/ClipPlayer.h"

#include <string>
#include <vector>

namespace {

// The order is the contract: an index passed to PlayAnimationClip means the entry at that place,
// from 0 for idle to 5 for fail. The last entry, run2, is reached through the chicken's run index
// and not by asking for 6.
const std::vector<std::string> kNames{"idle", "walk", "run", "dead", "win", "fail", "run2"};

class AnimalAnimationsTest : public EngineFixture {
protected:
  // The animal's model: a clip player with every clip (looping but the dead, win and fail clips) and
  // the animations component, on an inactive object named `name`.
  AnimalAnimations* MakeModel(const std::string& name) {
    // Created inactive so that the clips and names are in place before activation, which in the
    // menu scene starts the idle clip at once.
    SceneObject* model = engine.CreateObject(name, nullptr, false);
    auto* player = model->AddComponent<ClipPlayer>();
    for (const std::string& clip : kNames) {
      const bool loops = clip != "dead" && clip != "win" && clip != "fail";
      player->AddClip(AnimationClip(clip, 1.0, loops ? WrapMode::Loop : WrapMode::Once));
    }
    auto* animations = model->AddComponent<AnimalAnimations>();
    animations->animationNames = kNames;
    return animations;
  }

  // The scene's name selects between cutting in and queueing, and the animal's name selects the
  // alternating run clips. The builder captures animalName by value, so it does not depend on the
  // caller's string.
  void OpenScene(const std::string& name, const std::string& animalName = "COW") {
    engine.RegisterScene(name, 0, [this, animalName](Engine&) { model = MakeModel(animalName); });
    engine.OpenFirstScene(name);
  }

  static ClipPlayer& Player(const AnimalAnimations* animations) {
    return *animations->Object().GetComponent<ClipPlayer>();
  }

  AnimalAnimations* model = nullptr;
};

TEST_F(AnimalAnimationsTest, InTheRaceSceneANewClipCutsInAtOnce) {
  OpenScene("InGame");
  model->Object().SetActive(true);
  RunFrames(1);
  ASSERT_TRUE(model->thisAnim) << "expected the clip player taken at the first frame";
  EXPECT_FALSE(Player(model).IsPlaying()) << "expected nothing played on activation outside the menu";

  model->PlayAnimationClip(0);
  model->PlayAnimationClip(3);
  EXPECT_TRUE(Player(model).IsPlaying("dead")) << "expected the dead clip at once";
  // Two seconds cover two idle cycles, long enough for a queued or resumed idle clip to show.
  RunSeconds(2.0);
  EXPECT_FALSE(Player(model).IsPlaying("idle")) << "expected the idle clip gone, not queued";
}

TEST_F(AnimalAnimationsTest, EachIndexPlaysItsEntryAndOthersPlayNothing) {
  OpenScene("InGame");
  model->Object().SetActive(true);
  RunFrames(1);
  const struct {
    int index;
    const char* expected;
  } cases[] = {{0, "idle"}, {1, "walk"}, {2, "run"}, {3, "dead"}, {4, "win"}, {5, "fail"}};
  for (const auto& c : cases) {
    model->PlayAnimationClip(c.index);
    EXPECT_TRUE(Player(model).IsPlaying(c.expected)) << "expected '" << c.expected << "' for index " << c.index;
  }
  // The fail clip from the loop above has just started and no frame runs in between, so silence
  // here means the call stopped it. Index 6 does nothing although the list has an entry there.
  for (int index : {6, 7, -1}) {
    model->PlayAnimationClip(index);
    EXPECT_FALSE(Player(model).IsPlaying()) << "expected no clip for index " << index;
  }
}

TEST_F(AnimalAnimationsTest, ChickenAlternatesBetweenItsTwoRunClips) {
  OpenScene("InGame", "CHICKEN");
  model->Object().SetActive(true);
  RunFrames(1);
  // Run index 0 plays run2 and becomes 1; index 1 plays run and goes back to 0. Three requests
  // therefore end at 1. The idle clip in between makes each run clip a fresh start.
  for (const char* expected : {"run2", "run", "run2"}) {
    model->PlayAnimationClip(2);
    EXPECT_TRUE(Player(model).IsPlaying(expected)) << "expected '" << expected << "'";
    model->PlayAnimationClip(0);
  }
  EXPECT_EQ(model->runIndex, 1);
}

TEST_F(AnimalAnimationsTest, ChickenWithAnUnknownRunIndexPlaysNoRunClip) {
  OpenScene("InGame", "CHICKEN");
  model->Object().SetActive(true);
  RunFrames(1);
  // Neither of the two values that alternate, so no branch plays a clip and the index is not
  // changed either.
  model->runIndex = 2;
  model->PlayAnimationClip(2);
  EXPECT_FALSE(Player(model).IsPlaying());
  EXPECT_EQ(model->runIndex, 2);
}

TEST_F(AnimalAnimationsTest, ClipAskedForBeforeTheFirstFrameStillPlays) {
  OpenScene("InGame");
  model->Object().SetActive(true);
  // No frame runs between activation and this call, so the request must work without the first
  // frame's setup.
  model->PlayAnimationClip(2);
  EXPECT_TRUE(Player(model).IsPlaying("run"));
}

TEST_F(AnimalAnimationsTest, InTheMenuSceneTheAnimalIdlesWhenShownAndClipsQueueBehindTheCurrentOne) {
  OpenScene("MenuScene");
  model->Object().SetActive(true);
  EXPECT_TRUE(Player(model).IsPlaying("idle")) << "expected the idle clip when shown in the menu";
  RunFrames(1);

  model->PlayAnimationClip(4);
  EXPECT_TRUE(Player(model).IsPlaying("idle")) << "expected the win clip to wait for the idle cycle";
  // The idle clip lasts one second and has already run for a frame, so this passes the end of its
  // cycle.
  RunSeconds(1.0);
  EXPECT_TRUE(Player(model).IsPlaying("win")) << "expected the win clip after the idle cycle ended";

  // No frame runs before the check, so idling must start from the activation itself and not from a
  // first frame, which a second showing would not repeat.
  model->Object().SetActive(false);
  model->Object().SetActive(true);
  EXPECT_TRUE(Player(model).IsPlaying("idle")) << "expected idling again each time it is shown";
}

}  // namespace
