// Audio sources on the recording null device: switching on and off, one-shots, clip ends, the master
// volume and copies.
#include "support/EngineFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Synth.h"

#include <memory>

namespace {

class AudioSourceTest : public EngineFixture {
protected:
  // The cast to a reference throws std::bad_cast if the engine runs on another device. Played()
  // lists the starts on record, including sounds that have since ended; Playing() lists only what
  // still sounds.
  NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()); }

  static AudioClipPtr Clip(const std::string& name, double seconds) {
    // The name has to be set before the clip goes behind a pointer to const, after which it can no
    // longer be changed. Tests tell the recorded plays apart by this name.
    AudioClip clip = Synth::Tone(440.0, seconds);
    clip.SetName(name);
    return std::make_shared<const AudioClip>(std::move(clip));
  }

  // Built inactive so the settings are in place when it first switches on.
  AudioSource* MakeSource(const std::string& name, AudioClipPtr clip, bool loop, bool playOnEnable,
                          bool activate = true) {
    SceneObject* object = engine.CreateObject(name, nullptr, false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->playOnEnable = playOnEnable;
    if (activate) object->SetActive(true);
    return source;
  }
};

TEST_F(AudioSourceTest, PlayOnEnableStartsWhenSwitchedOnAndStopsWhenSwitchedOff) {
  AudioSource* music = MakeSource("PlayArea", Clip("background", 4.0), true, true, false);
  EXPECT_TRUE(Device().Played().empty()) << "an inactive source plays nothing";

  music->Object().SetActive(true);
  ASSERT_EQ(Device().Played().size(), 1u);
  EXPECT_EQ(Device().Played()[0].clip, "background");
  EXPECT_EQ(Device().Played()[0].source, "PlayArea");
  EXPECT_FALSE(Device().Played()[0].oneShot);
  EXPECT_TRUE(Device().Played()[0].loop);
  EXPECT_TRUE(music->IsPlaying());

  // Moving the clock on lets the second start be told from the first by its time, 1.0 against 0.
  // One second into a looping 4 s clip, the sound cannot have ended by itself either.
  RunSeconds(1.0);
  music->SetEnabled(false);
  EXPECT_FALSE(music->IsPlaying()) << "expected switching the component off to stop its clip";
  EXPECT_TRUE(Device().Playing().empty());

  music->SetEnabled(true);
  ASSERT_EQ(Device().Played().size(), 2u) << "switching it on again starts the clip again";
  EXPECT_NEAR(Device().Played()[1].time, 1.0, 1e-9);

  SceneObject* parent = engine.CreateObject("Sounds");
  // Only the parent is switched off below. The source's own object and component keep their
  // settings, so the stop has to come down through the hierarchy.
  music->Object().SetParent(parent);
  parent->SetActive(false);
  EXPECT_FALSE(music->IsPlaying()) << "expected deactivating a parent to stop the clip";
}

TEST_F(AudioSourceTest, WithoutPlayOnEnableSwitchingOnStaysSilent) {
  AudioSource* calls = MakeSource("PlayerCalls", Clip("moo", 1.0), false, false);
  EXPECT_TRUE(Device().Played().empty());
  EXPECT_FALSE(calls->IsPlaying());
  calls->Play();
  EXPECT_TRUE(calls->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheirTimeAndOverlap) {
  // With no clip, switching on starts nothing even though playOnEnable is set, so the record below
  // holds the two one-shots and nothing else.
  AudioSource* effects = MakeSource("SoundManager", nullptr, false, true);
  effects->volume = 0.5f;
  const AudioClipPtr click = Clip("click", 0.2);
  RunSeconds(2.0);

  effects->PlayOneShot(click);
  effects->PlayOneShot(click, 0.5f);
  ASSERT_EQ(Device().Played().size(), 2u);
  for (const PlayedSound& played : Device().Played()) {
    EXPECT_EQ(played.clip, "click");
    EXPECT_TRUE(played.oneShot);
    EXPECT_NEAR(played.time, 2.0, 1e-9) << "expected the game time of the start";
  }
  EXPECT_FLOAT_EQ(Device().Played()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(Device().Played()[1].volume, 0.25f) << "the one-shot scale multiplies the source volume";
  // No frame has run since the two starts, so neither 0.2 s click can have ended yet.
  EXPECT_EQ(Device().Playing().size(), 2u) << "one-shots overlap instead of cutting each other off";
  EXPECT_TRUE(effects->IsPlaying());

  effects->Stop();
  EXPECT_TRUE(Device().Playing().empty()) << "Stop silences the one-shots too";
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthAndLoopingOneDoesNot) {
  AudioSource* once = MakeSource("Once", Clip("crash", 0.5), false, true);
  AudioSource* looped = MakeSource("Looped", Clip("background", 0.5), true, true);

  // At 60 frames a second the 0.5 s clip ends at frame 30. The checks stand one frame to either
  // side, at 29 and 31, so rounding at the exact end cannot decide the result.
  RunFrames(29);
  EXPECT_TRUE(once->IsPlaying()) << "expected still playing at 29/60 s of a 0.5 s clip";
  RunFrames(2);
  EXPECT_FALSE(once->IsPlaying()) << "expected ended at 31/60 s of a 0.5 s clip";
  EXPECT_TRUE(looped->IsPlaying());
  RunSeconds(10.0);
  EXPECT_TRUE(looped->IsPlaying());
  ASSERT_EQ(Device().Playing().size(), 1u);
  EXPECT_EQ(Device().Playing()[0].clip, "background");
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestStartsOnlyAndALoopOutlivesItsEntry) {
  AudioSource* music = MakeSource("PlayArea", Clip("background", 0.5), true, true);
  AudioSource* effects = MakeSource("SoundManager", nullptr, false, true);
  const AudioClipPtr click = Clip("click", 0.01);
  // With the loop's own start this makes 41 more starts than the record can hold, so the loop's
  // entry and the 40 oldest clicks are pushed out.
  const std::size_t clicks = NullAudioDevice::kRecordedStarts + 40;
  for (std::size_t i = 0; i < clicks; ++i) {
    // The last click alone plays at half volume, which marks the newest entry among otherwise
    // identical ones.
    effects->PlayOneShot(click, i == clicks - 1 ? 0.5f : 1.0f);
    // One frame, about 0.0167 s, outlasts the 0.01 s click, so each click has ended before the
    // next begins and only the loop is left playing.
    RunFrames(1);
  }
  ASSERT_EQ(Device().Played().size(), NullAudioDevice::kRecordedStarts) << "expected the record bounded";
  EXPECT_EQ(Device().Played().front().clip, "click") << "the loop's start has left the record";
  EXPECT_FLOAT_EQ(Device().Played().back().volume, 0.5f) << "expected the latest start kept last";
  ASSERT_EQ(Device().Playing().size(), 1u) << "the clicks have ended, the loop has not";
  EXPECT_EQ(Device().Playing()[0].clip, "background");
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, ClipsEndInRealTimeWhileTheGameIsFrozen) {
  AudioSource* effects = MakeSource("SoundManager", nullptr, false, true);
  // Starting the click at game time 1.0 lets the recorded time show that it was stamped with the
  // frozen game clock, not with a clock that reads 0.
  RunSeconds(1.0);
  engine.Time().SetTimeScale(0.0f);
  effects->PlayOneShot(Clip("click", 0.2));
  RunSeconds(0.5);
  EXPECT_FALSE(effects->IsPlaying()) << "sound plays on at time scale 0, so the click has ended";
  EXPECT_NEAR(Device().Played()[0].time, 1.0, 1e-9);
}

TEST_F(AudioSourceTest, MasterVolumeScalesLaterPlaysAndHoldsAcrossSceneLoads) {
  // The scene's builder creates nothing, so the plays recorded after the load come only from the
  // source made below.
  engine.RegisterScene("MenuScene", 1, [](Engine&) {});
  AudioSystem& audio = engine.Facility<AudioSystem>();
  AudioSource* effects = MakeSource("SoundManager", nullptr, false, true);
  effects->volume = 0.8f;
  const AudioClipPtr click = Clip("click", 0.1);

  effects->PlayOneShot(click);
  audio.SetMasterVolume(0.0f);
  effects->PlayOneShot(click);
  engine.LoadScene("MenuScene");
  RunFrames(1);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.0f) << "the master volume belongs to the application, not the scene";
  AudioSource* menuEffects = MakeSource("MenuSounds", nullptr, false, true);
  menuEffects->volume = 0.8f;
  menuEffects->PlayOneShot(click);
  audio.SetMasterVolume(7.0f);
  menuEffects->PlayOneShot(click);

  // Each play records source volume times master volume at its start: 0.8 × 1, then 0.8 × 0, again
  // 0.8 × 0 after the load, and 0.8 × 1 once 7 is taken as 1. Later master changes leave earlier
  // entries as they were.
  const std::vector<float> expected{0.8f, 0.0f, 0.0f, 0.8f};
  ASSERT_EQ(Device().Played().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_FLOAT_EQ(Device().Played()[i].volume, expected[i]) << "play " << i;
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 1.0f) << "expected a volume above 1 taken as 1";
}

TEST_F(AudioSourceTest, RefusedPlaysRecordNothing) {
  AudioSource* off = MakeSource("Off", Clip("moo", 1.0), false, false);
  // Two separate reasons for refusal are covered: this source has a clip but is switched off,
  // while the one below is switched on but has no clip.
  off->SetEnabled(false);
  off->Play();
  off->PlayOneShot(Clip("click", 0.1));
  AudioSource* empty = MakeSource("Empty", nullptr, false, false);
  empty->Play();
  empty->PlayOneShot(nullptr);
  EXPECT_TRUE(Device().Played().empty());
  EXPECT_FALSE(off->IsPlaying());
  EXPECT_FALSE(empty->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSound) {
  // The clip loops, so it would never end by running out; an empty Playing() can only come from
  // the object's destruction.
  AudioSource* music = MakeSource("PlayArea", Clip("background", 1.0), true, true);
  // The source goes with its object, so from here on only the device is asked and the pointer is
  // left alone.
  engine.Destroy(&music->Object());
  RunFrames(1);
  EXPECT_TRUE(Device().Playing().empty());
}

TEST_F(AudioSourceTest, CopyPlaysItsOwnClipAndLeavesTheOriginalAlone) {
  AudioSource* original = MakeSource("Animal", Clip("moo", 2.0), false, true);
  // The original is active, so the copy switches on within this call: its start is already on
  // record below without a frame having run.
  SceneObject* copy = engine.Copy(original->Object());
  AudioSource* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // Equal pointers mean that both sources refer to the same clip object, so copying a source does
  // not duplicate its samples.
  EXPECT_EQ(copied->clip, original->clip);
  ASSERT_EQ(Device().Played().size(), 2u) << "the copy switches on and plays its own clip";

  copied->Stop();
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_TRUE(original->IsPlaying()) << "stopping the copy must not stop the original";
}

TEST_F(AudioSourceTest, PlayRestartsTheSourcesOwnClip) {
  AudioSource* calls = MakeSource("PlayerCalls", Clip("moo", 1.0), false, false);
  calls->Play();
  RunSeconds(0.75);
  calls->Play();
  // 1.25 s have now passed since the first Play, beyond the clip's 1.0 s, but only 0.5 s since the
  // second. Still playing therefore proves a restart.
  RunSeconds(0.5);
  EXPECT_TRUE(calls->IsPlaying()) << "expected the second Play to start the clip over";
  EXPECT_EQ(Device().Playing().size(), 1u) << "expected the first play cut off";
}

}  // namespace
