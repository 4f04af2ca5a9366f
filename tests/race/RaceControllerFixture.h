#pragma once
// A hand-built race scene for the race controller: three forest and two african animals as the family
// arrays hold them, two inactive levels with straight stand-in paths, the countdown panel and texts,
// water, theme, canvas, the opponents' parent and a sound manager whose clips the recording audio
// device names. The controller's object is built inactive, so a test changes any field first and
// then starts the race with `StartRace` (the controller is created then, and builds the race in the
// next frame). Every run-wide value the race reads or writes is reset around each test.
#include "support/EngineFixture.h"
#include "support/RunState.h"

#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/os/Random.h"
#include "platform/path/PathContainer.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/SoundManager.h"
#include "race/splineMove.h"

#include <memory>
#include <string>
#include <vector>

class RaceControllerFixture : public EngineFixture {
protected:
  static constexpr std::uint32_t kSeed = 20240611;
  static inline const std::vector<std::string> kClipNames{"idle", "walk", "run", "dead", "win", "fail"};

  void SetUp() override {
    ResetRunState();
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    Random::Seed(kSeed);
  }
  void TearDown() override { ResetRunState(); }

  // Builds the scene with the controller's object inactive.
  void BuildRace() {
    controllerObject = engine.CreateObject("GameController", nullptr, false);
    game = controllerObject->AddComponent<GameController>();
    for (const char* name : {"Fox", "Bear", "Deer"}) forest.push_back(MakeAnimal(name));
    for (const char* name : {"Lion", "Zebra"}) african.push_back(MakeAnimal(name));
    for (SceneObject* animal : forest) game->forestAnimalsArray.emplace_back(animal);
    for (SceneObject* animal : african) game->africanAnimalsArray.emplace_back(animal);
    for (int level = 1; level <= 2; ++level) {
      levels.push_back(MakeLevel(level));
      game->allLevels.emplace_back(levels.back());
    }
    game->levelRewards = {100, 250};

    countDownPanel = engine.CreateObject("CountDown", nullptr, false);
    countDownText = engine.CreateObject("CountDownTxt", countDownPanel)->AddComponent<Text>();
    game->countDownImage = countDownPanel;
    game->countDownTxt = countDownText;
    levelText = engine.CreateObject("LevelNumber")->AddComponent<Text>();
    levelText->text = "scene text";
    game->levelNumberText = levelText;
    canvas = engine.CreateObject("Canvas");
    game->canvusObj = canvas;
    water = engine.CreateObject("Water", nullptr, false);
    game->water = water;
    theme = engine.CreateObject("Theme", nullptr, false);
    game->theme = theme;
    aiParent = engine.CreateObject("AiAnimals");
    aiParent->SetPosition({40.0f, 0.0f, 0.0f});
    game->aiAnimalsParentObj = aiParent;
    game->playerAudioSrc = MakeSource("PlayerCalls");
    game->aiAudioSrc = MakeSource("AiCalls");
    MakeSoundManager();
  }

  void StartRace() {
    controllerObject->SetActive(true);
    RunFrames(1);  // the race build
    buildTicks = engine.Time().NowTicks();
  }

  // Runs frames until `seconds` of game time have passed since the race build.
  void RunToSecondsAfterBuild(double seconds) {
    while (engine.Time().NowTicks() < buildTicks + SecondsToTicks(seconds)) RunFrames(1);
  }

  // Inactive, as the scene keeps the family animals until the race build picks one. Root: a driven
  // rigid body, the path follower at 20 units a second and the player-animal component; child "Anims"
  // with the clip player of the six clips.
  SceneObject* MakeAnimal(const std::string& name) {
    SceneObject* animal = engine.CreateObject(name, nullptr, false);
    auto* body = animal->AddComponent<RigidBody>();
    body->useGravity = false;
    body->constraints = RigidBodyConstraints::FreezeRotation;
    animal->AddComponent<splineMove>()->speed = 20.0f;
    animal->AddComponent<AnimalController>();
    SceneObject* anims = engine.CreateObject("Anims", animal, false);
    auto* clips = anims->AddComponent<ClipPlayer>();
    for (const std::string& clip : kClipNames) clips->AddClip(AnimationClip(clip, 1.0, WrapMode::Loop));
    anims->AddComponent<AnimalAnimations>()->animationNames = kClipNames;
    anims->SetActive(true);
    return animal;
  }

  // Inactive, with "PlayerPath" and "AiPath" children: straight 200-unit paths along +Z, the level's
  // number telling the levels' paths apart by their x.
  SceneObject* MakeLevel(int number) {
    SceneObject* object = engine.CreateObject("Level" + std::to_string(number), nullptr, false);
    auto* level = object->AddComponent<LevelController>();
    const float x = 100.0f * static_cast<float>(number);
    level->pathManager = MakePath("PlayerPath", object, {x, 0.0f, 0.0f});
    level->ai_pathManager = MakePath("AiPath", object, {x + 5.0f, 0.0f, 0.0f});
    return object;
  }

  SceneObject* MakePath(const std::string& name, SceneObject* parent, const glm::vec3& start) {
    SceneObject* path = engine.CreateObject(name, parent);
    path->AddComponent<PathContainer>();
    for (int i = 0; i < 3; ++i)
      engine.CreateObject(name + std::to_string(i), path)
          ->SetPosition(start + glm::vec3(0.0f, 0.0f, 100.0f * static_cast<float>(i)));
    return path;
  }

  AudioSource* MakeSource(const std::string& name) {
    SceneObject* object = engine.CreateObject(name, nullptr, false);
    auto* source = object->AddComponent<AudioSource>();
    source->playOnEnable = false;
    object->SetActive(true);
    return source;
  }

  // Its clips are named after their role ("button", "fail", ...).
  SoundManager* MakeSoundManager() {
    SceneObject* object = engine.CreateObject("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    sound->audioSrc = MakeSource("OneShots");
    sound->playAreaScr = MakeSource("PlayArea");
    sound->buttonClip = NamedTone("button", 0.1);
    sound->failClip = NamedTone("fail", 0.5);
    return sound;
  }

  static AudioClipPtr NamedTone(const std::string& name, double seconds) {
    AudioClip clip = Synth::Tone(440.0, seconds);
    clip.SetName(name);
    return std::make_shared<const AudioClip>(std::move(clip));
  }

  // The names of the clips started so far, oldest first.
  std::vector<std::string> PlayedClips() {
    std::vector<std::string> names;
    for (const PlayedSound& sound : Recorder().Played()) names.push_back(sound.clip);
    return names;
  }
  NullAudioDevice& Recorder() { return dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()); }

  static bool ClipPlaying(SceneObject* animal, AnimalClip clip) {
    return animal->FindChild("Anims")->GetComponent<ClipPlayer>()->IsPlaying(kClipNames[static_cast<int>(clip)]);
  }

  SceneObject* controllerObject = nullptr;
  GameController* game = nullptr;
  std::vector<SceneObject*> forest;
  std::vector<SceneObject*> african;
  std::vector<SceneObject*> levels;
  SceneObject* countDownPanel = nullptr;
  Text* countDownText = nullptr;
  Text* levelText = nullptr;
  SceneObject* canvas = nullptr;
  SceneObject* water = nullptr;
  SceneObject* theme = nullptr;
  SceneObject* aiParent = nullptr;
  Ticks buildTicks = 0;
};
