#pragma once
// The controller of one race: builds it from the player's choice, runs the start countdown, turns
// the race control's presses and releases into moves and halts of the player's animal, plays the
// animals' calls and the win particles, opens the result page, and puts a crashed animal back at
// its last save point when a resume was paid for.
#include "core/AnimalClip.h"
#include "core/AnimalType.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

#include <functional>
#include <string>
#include <vector>

class AnimalController;
class AudioSource;
class RaceTracker;
class SceneObject;
class Text;
class splineMove;

class GameController : public Component {
public:
  using AnimalType = ::AnimalType;

  static inline Ref<GameController> instance;

  Ref<SceneObject> resultPage;
  Ref<SceneObject> pausePage;
  bool isLevelComplete = false;
  bool isLevelFail = false;
  bool isPause = false;
  std::vector<Ref<SceneObject>> forestAnimalsArray;
  std::vector<Ref<SceneObject>> africanAnimalsArray;
  std::vector<Ref<SceneObject>> farmingAnimalsArray;
  std::vector<Ref<SceneObject>> allLevels;
  // Fills level n (from 1) of `allLevels` before it first comes on, for a scene that builds the
  // content of only the level it runs; without it every level is taken as built.
  std::function<void(int levelNumber)> buildLevel;
  std::vector<Ref<SceneObject>> allAiCars;
  Ref<SceneObject> currentAnimal;
  Ref<SceneObject> currentAnimal_AI;
  AnimalType animaltype = AnimalType::forestAnimals;
  // Both 1-based: the first animal of the family and the first level unless the scene or the menu
  // choice says otherwise.
  int currentAnimalIndex = 1;
  int currentLevelNumber = 1;
  Ref<splineMove> splinemoveRef;
  bool canMoveAnimal = false;
  bool alreadyMoved = false;
  Ref<SceneObject> countDownImage;
  Ref<Text> countDownTxt;
  Ref<Text> levelNumberText;
  Ref<SceneObject> canvusObj;
  Ref<RaceTracker> playerRaceTracker;
  Ref<RaceTracker> aiRaceTracker;
  Ref<SceneObject> theme;
  std::vector<int> levelRewards;
  // Per level (entry n - 1), why its data cannot be played, or empty; such a level is never built.
  std::vector<std::string> levelFaults;
  Ref<SceneObject> crossfader;
  Ref<SceneObject> helpImg;
  Ref<SceneObject> winParticles;
  int randomAiAnimalIndex = 0;
  Ref<SceneObject> hitParticle;
  Ref<SceneObject> aiAnimalsParentObj;
  Ref<AudioSource> playerAudioSrc;
  Ref<AudioSource> aiAudioSrc;
  float scaleVal = 5.0f;
  bool countDowninProgress = false;
  bool tapped = false;
  Ref<AnimalController> myAnimalController;
  Ref<SceneObject> water;
  bool isWaterDisable = false;

  // Outlive the scene.
  static inline bool cameFromMenu = false;
  static inline bool isResumeVideoClick = false;

  void MoveAnimal();
  void StopAnimal();
  void StartCountDown();
  void PlayAnimalSound();
  void PlayAiAnimalSound();
  void PlayWinParticle();
  void ShowResultPage(float waitTime);
  void ShowPausePage();
  void ResumeClickedWithVideo();
  void ResumeVideoClickFalse();
  void ResumeButtonClicked();
  void DisableWater();
  void EnableCanvus();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // The animals of one family, in showroom order.
  std::vector<Ref<SceneObject>>& FamilyArray(AnimalType family);
  // What the level number label shows for a level.
  static std::string LevelLabel(int levelNumber);

private:
  // The race build, in its order.
  void TakeMenuChoice();
  // The player's animal of the family, and the opponent as a copy of a random one of it.
  void PickAnimals();
  void ActivateLevel();
  void GivePaths();
  const std::vector<Ref<SceneObject>>& Family() const;
  // The player's animal when the race control may act on it: alive, and the race not yet decided.
  AnimalController* RaceControlTarget() const;
  void PlayPlayerClip(AnimalClip clip);
  // Plays an animal's call and schedules `again` after a pause drawn between the call's length plus
  // `minimumPause` and its length plus 10 s; without a clip the cycle ends.
  void PlayCall(const Ref<AudioSource>& source, const AudioClipPtr& clip, float minimumPause,
                void (GameController::*again)());
  AudioClipPtr OpponentCallClip() const;
  void SetPlayerBarToSavePoint(int savePoint);
  Sequence CountDownSteps();
  Sequence ResultPageAfter(float waitTime);
};
