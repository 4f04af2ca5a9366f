// One-shot sounds and the play-area sound switch.
#include "race/SoundManager.h"

#include "support/EngineFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Synth.h"

#include <string>
#include <vector>

namespace {

// The manager works with two sources, one for one-shots and one for the looping play-area sound.
// Every clip carries its own name, so the audio device's record shows which clip started and on
// which source.
class SoundManagerTest : public EngineFixture {
protected:
  void SetUp() override {
    SceneObject* object = engine.CreateObject("SoundManager");
    sound = object->AddComponent<SoundManager>();
    SceneObject* oneShots = engine.CreateObject("OneShots", nullptr, false);
    auto* source = oneShots->AddComponent<AudioSource>();
    // Set while the object is inactive, because enabling the source is what would trigger the
    // playback.
    source->playOnEnable = false;
    oneShots->SetActive(true);
    sound->audioSrc = source;
    SceneObject* playArea = engine.CreateObject("PlayArea", nullptr, false);
    auto* background = playArea->AddComponent<AudioSource>();
    // The clip and the loop flag are in place before activation, so the source is enabled with its
    // sound ready.
    background->clip = Named("playArea", 5.0);
    background->loop = true;
    playArea->SetActive(true);
    sound->playAreaScr = background;

    sound->buttonClip = Named("button", 0.1);
    sound->winClip = Named("win", 0.5);
    sound->failClip = Named("fail", 0.5);
    sound->rotatorClip = Named("rotator", 0.2);
    sound->finishlineClip = Named("finishline", 0.5);
    sound->crashClip = Named("crash", 0.4);
    sound->crashClip2 = Named("crash2", 0.4);
  }

  static AudioClipPtr Named(const std::string& name, double seconds) {
    AudioClip clip = Synth::Tone(440.0, seconds);
    // The name has to be given before the clip is wrapped, since the shared pointer only gives
    // const access.
    clip.SetName(name);
    return std::make_shared<const AudioClip>(std::move(clip));
  }

  // The cast is to a reference, so a different audio device would throw std::bad_cast instead of
  // yielding null.
  NullAudioDevice& Recorder() { return dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()); }
  // One-shots started so far on the one-shot source, oldest first.
  std::vector<PlayedSound> OneShots() {
    // The record also holds starts of the play-area loop. Leaving them out keeps the counts
    // unaffected by switching that sound on.
    std::vector<PlayedSound> found;
    for (const PlayedSound& played : Recorder().Played())
      if (played.oneShot) found.push_back(played);
    return found;
  }
  bool PlayAreaOn() const { return sound->playAreaScr->Enabled(); }

  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EachOperationPlaysItsClipAndSilencesThePlayAreaWhereItShould) {
  // Plain function pointers: g++ 12's UBSan misreads member-function pointers held in a local table.
  const struct {
    void (*operation)(SoundManager&);
    const char* clip;
    bool playAreaStays;
  } cases[] = {
      {[](SoundManager& s) { s.PlayButtonClickSound(); }, "button", true},
      {[](SoundManager& s) { s.PlayRotateSound(); }, "rotator", true},
      {[](SoundManager& s) { s.PlayLevelFailSound(); }, "fail", false},
      {[](SoundManager& s) { s.PlayLevelCompleteSound(); }, "win", false},
      {[](SoundManager& s) { s.PlayFinishLineClip(); }, "finishline", false},
  };
  // No frame has run yet, so the instance must be set as soon as the component has been added.
  EXPECT_EQ(SoundManager::instance.Get(), sound);
  for (const auto& c : cases) {
    // Earlier cases may have switched the play-area sound off. Turning it on first means that an
    // off state afterwards comes from this case's operation.
    sound->PlayPlayAreaSound();
    // The record keeps growing over the cases, so each one checks for a single addition and then
    // looks at the newest entry.
    const std::size_t before = OneShots().size();
    c.operation(*sound);
    ASSERT_EQ(OneShots().size(), before + 1) << "expected one one-shot for '" << c.clip << "'";
    EXPECT_EQ(OneShots().back().clip, c.clip);
    EXPECT_EQ(OneShots().back().source, "OneShots");
    EXPECT_EQ(PlayAreaOn(), c.playAreaStays)
        << "expected the play-area sound " << (c.playAreaStays ? "on" : "off") << " after '" << c.clip << "'";
  }
}

TEST_F(SoundManagerTest, CrashPlaysTheSecondCrashClipOneAndAHalfSecondsLaterAndSilencesUntilResume) {
  RunFrames(1);
  // No frame runs between this reading and the crash call, so the first clip starts at exactly
  // this time and the second is measured from it.
  const double crashedAt = engine.Time().Now();
  sound->PlayCrashSound();
  EXPECT_FALSE(PlayAreaOn()) << "expected the play-area sound off at the crash";
  // The size is tested first, so front() is not called on an empty list when nothing sounds.
  EXPECT_TRUE(Recorder().Playing().size() == 1 && Recorder().Playing().front().clip == "crash")
      << "expected only the crash clip sounding, the background stopped";

  RunSeconds(1.5);
  const std::vector<PlayedSound> shots = OneShots();
  // This has to be an ASSERT, because the lines below index the second entry.
  ASSERT_EQ(shots.size(), 2u) << "expected the second crash clip by 1.5 s";
  EXPECT_EQ(shots[1].clip, "crash2");
  EXPECT_NEAR(shots[1].time - crashedAt, 1.5, 1e-9) << "expected the second clip 1.5 s after the first";
  EXPECT_FALSE(PlayAreaOn()) << "expected silence to last";

  sound->PlayPlayAreaSound();
  EXPECT_TRUE(PlayAreaOn());
  EXPECT_EQ(Recorder().Played().back().clip, "playArea") << "expected the background to start again on resume";
}

TEST_F(SoundManagerTest, OneShotsOverlapOnTheOneShotSource) {
  sound->PlayButtonClickSound();
  // The same clip is started twice on purpose: the second start must neither cut off nor replace
  // the first. No frame runs in between, so even the 0.1 s button clip is still sounding when
  // counted.
  sound->PlayButtonClickSound();
  sound->PlayRotateSound();
  int sounding = 0;
  // The play-area loop may be sounding too, so only one-shots are counted.
  for (const PlayedSound& playing : Recorder().Playing()) sounding += playing.oneShot ? 1 : 0;
  EXPECT_EQ(sounding, 3) << "expected three one-shots sounding together";
}

}  // namespace
