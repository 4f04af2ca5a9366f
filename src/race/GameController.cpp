#include "race/GameController.h"

#include "ads/AdScript.h"
#include "camera/CameraFollow.h"
#include "core/FamilyCodes.h"
#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "platform/anim/AnimationController.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/path/PathContainer.h"
#include "platform/tween/ScreenFader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/AiController.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/CheckPointsHandler.h"
#include "race/LevelController.h"
#include "race/RaceTracker.h"
#include "race/SoundManager.h"
#include "race/StartingGate.h"
#include "race/splineMove.h"

#include <spdlog/spdlog.h>

#include <string>

namespace {
void ActivateIfInactive(const Ref<SceneObject>& object) {
  if (object && !object->ActiveSelf()) object->SetActive(true);
}

// The entry at a 1-based number of a scene array, or null with an error when the array has none.
SceneObject* EntryAt(const std::vector<Ref<SceneObject>>& entries, int number, const char* what) {
  // The range is tested before the slot is read. With five entries, numbers 1 to 5 reach entries 0
  // to 4, while 0, 6 and an empty slot give null.
  if (number < 1 || number > static_cast<int>(entries.size()) || !entries[number - 1]) {
    spdlog::error("GameController: no {} {} (the scene has {})", what, number, entries.size());
    return nullptr;
  }
  return entries[number - 1].Get();
}

// A missing object or component gives null, and the follower then simply holds no path.
PathContainer* PathOf(const Ref<SceneObject>& pathObject) {
  return pathObject ? pathObject->GetComponent<PathContainer>() : nullptr;
}
}  // namespace

void GameController::OnCreate() {
  GetEngine().Facility<ScreenFader>().Fade(1.0f, 0.0f, 0.5f, false);
  ActivateIfInactive(water);
  ActivateIfInactive(theme);
  // Set at creation because the first-frame hooks of both animals read it to fetch their race
  // trackers and particle template.
  instance = this;
  // The canvas stays hidden for the first half second, until EnableCanvus switches it on.
  if (canvusObj) canvusObj->SetActive(false);
  CallLater(&GameController::EnableCanvus, 0.5);
  if (auto* ads = AdScript::_instance.Get()) ads->RunActions(AdScript::myPage::inGame, Selection::levelNumber);
}

void GameController::OnFirstFrame() {
  RaceFlags::isGameManager = true;
  if (cameFromMenu) TakeMenuChoice();
  PickAnimals();
  ActivateLevel();
  GivePaths();
  StartCountDown();
  myAnimalController = currentAnimal ? currentAnimal->GetComponent<AnimalController>() : nullptr;
  // The two calls of the race are made during the countdown, before either animal first calls.
  if (myAnimalController && myAnimalController->animalSoundClip) myAnimalController->animalSoundClip->MakeAhead();
  if (const AudioClipPtr opponentCall = OpponentCallClip()) opponentCall->MakeAhead();
  CallLater(&GameController::PlayAnimalSound, 3.0);
}

void GameController::TakeMenuChoice() {
  // Before any choice (or with an unknown family) the family and animal stay as the scene set them.
  if (auto family = FamilyCodes::FromAnimalTypeIndex(Selection::animalTypeIndex)) {
    animaltype = *family;
    currentAnimalIndex = Selection::animalIndex + 1;
  }
  currentLevelNumber = Selection::levelNumber;
  if (levelNumberText) levelNumberText->text = LevelLabel(currentLevelNumber);
}

void GameController::PickAnimals() {
  const std::vector<Ref<SceneObject>>& family = Family();
  for (const auto& animal : family)
    if (animal) animal->SetActive(false);
  currentAnimal = EntryAt(family, currentAnimalIndex, "animal");
  // Kept as a member because OpponentCallClip later looks up the same family entry. It counts from
  // 0 and EntryAt from 1, so index 2 asks for animal 3. The player's own animal is not excluded,
  // so both may be of the same kind.
  randomAiAnimalIndex = Random::Range(0, static_cast<int>(family.size()));
  SceneObject* opponent = nullptr;
  if (SceneObject* model = EntryAt(family, randomAiAnimalIndex + 1, "opponent animal")) {
    // The model was just deactivated, so the copy starts inactive and its components are swapped
    // before any of its hooks runs: it never acts as a player animal, not even for one frame.
    opponent = GetEngine().Copy(*model);
    if (auto* playerPart = opponent->GetComponent<AnimalController>()) GetEngine().Destroy(playerPart);
    opponent->AddComponent<AiController>();
  }
  currentAnimal_AI = opponent;

  if (currentAnimal) {
    // Only the chosen animal comes back on. The rest of the family stays inactive after the loop
    // above.
    currentAnimal->SetActive(true);
    if (auto* camera = CameraFollow::instance.Get())
      camera->SetPlayerCar(currentAnimal.Get());
    else
      spdlog::warn("GameController: no follow camera to bind to the player's animal");
  }
  if (opponent) {
    if (aiAnimalsParentObj) opponent->SetParent(aiAnimalsParentObj.Get(), true);
    // Comes last, when the copy has its opponent component and its parent, so its hooks find it
    // complete.
    opponent->SetActive(true);
  }
}

void GameController::ActivateLevel() {
  for (const auto& level : allLevels)
    if (level) level->SetActive(false);
  if (SceneObject* level = EntryAt(allLevels, currentLevelNumber, "level")) {
    // The level is built while still inactive, so its contents are there before it is switched on.
    if (buildLevel) buildLevel(currentLevelNumber);
    level->SetActive(true);
  }
}

// Must run before the animals' delayed first moves, since those build the movement from the path
// set here. A missing animal leaves its follower null, and the other animal still gets its path.
void GameController::GivePaths() {
  splinemoveRef = currentAnimal ? currentAnimal->GetComponent<splineMove>() : nullptr;
  splineMove* opponentPath = currentAnimal_AI ? currentAnimal_AI->GetComponent<splineMove>() : nullptr;
  if (LevelController* level = LevelController::instance.Get()) {
    if (splinemoveRef) splinemoveRef->pathContainer = PathOf(level->pathManager);
    if (opponentPath) opponentPath->pathContainer = PathOf(level->ai_pathManager);
  } else {
    spdlog::warn("GameController: no active level controller, the animals get no paths");
  }
  if (opponentPath) {
    // These flags tell the follower whose path it runs. Only the opponent's are changed here, so
    // the player's follower keeps its own values.
    opponentPath->isAiPath = true;
    opponentPath->isPlayerPath = false;
  }
}

void GameController::OnFrame() {
  // A press made during the countdown sets tapped but waits here, and the animal sets off in the
  // first frame after the countdown has ended.
  if (tapped && !countDowninProgress && splinemoveRef) splinemoveRef->Resume();
}

void GameController::StartCountDown() { StartSequence(CountDownSteps()); }

// Counted from the start, the text shows 3 at 1 s, 2 at 2 s, 1 at 3 s and GO at 4 s, and the race
// opens at 4.5 s. During the first second the text is whatever was there before.
Sequence GameController::CountDownSteps() {
  // Each step puts the text back to its full size, so an animation of the text that shrinks or
  // punches it starts over with every number.
  auto showStep = [this](const char* step) {
    if (!countDownTxt) return;
    countDownTxt->Object().SetLocalScale(glm::vec3(1.0f));
    countDownTxt->text = step;
  };
  if (countDownImage) countDownImage->SetActive(true);
  countDowninProgress = true;
  if (countDownTxt) countDownTxt->Object().SetLocalScale(glm::vec3(1.0f));
  co_await Seconds(1.0);
  if (countDownTxt) countDownTxt->text = "3";
  co_await Seconds(1.0);
  showStep("2");
  co_await Seconds(1.0);
  showStep("1");
  co_await Seconds(1.0);
  // The gate's animation is enabled in the same step that shows GO, half a second before the
  // animals may run.
  if (auto* gate = GetEngine().FindObjectOfType<StartingGate>(); gate && gate->anim)
    gate->anim->SetEnabled(true);
  else
    spdlog::warn("GameController: no starting gate animation to open");
  showStep("GO");
  co_await Seconds(0.5);
  if (countDownImage) countDownImage->SetActive(false);
  // The opponent's follower refuses this resume while the countdown still runs; the opponent's own
  // update starts it in the next frame.
  if (auto* opponent = AiController::instance.Get()) {
    opponent->canMoveAi = true;
    opponent->ResumeCar();
  }
  countDowninProgress = false;
}

void GameController::MoveAnimal() {
  AnimalController* animal = RaceControlTarget();
  if (!animal) return;
  splineMove* path = splinemoveRef.Get();
  if (!path) spdlog::warn("GameController: the player's animal has no path follower to move");
  if (alreadyMoved && !animal->startFromCheckPoint) {
    if (path) path->Resume();
    tapped = true;
    PlayPlayerClip(AnimalClip::run);
  } else if (animal->startFromCheckPoint) {
    PlayPlayerClip(AnimalClip::run);
    if (path) path->StartMoveFromCheckPoint();
    tapped = true;
  } else {
    // The placement's first move builds the movement; it is no press, so `tapped` stays as it is.
    if (path) path->StartMove();
  }
  canMoveAnimal = true;
  alreadyMoved = true;
}

void GameController::StopAnimal() {
  AnimalController* animal = RaceControlTarget();
  if (!animal) return;
  if (animal->isInAir && animal->airtriggerIndex == 1) animal->FallAnimalFromAir();
  tapped = false;
  canMoveAnimal = false;
  if (splineMove* path = splinemoveRef.Get()) path->Pause(0.0f);
  PlayPlayerClip(AnimalClip::idle);
}

// The common gate of MoveAnimal and StopAnimal. Null means that the press or release is to be
// ignored, and only a missing animal is logged, since the other refusals are part of a normal
// race.
AnimalController* GameController::RaceControlTarget() const {
  AnimalController* animal = myAnimalController.Get();
  if (!animal) {
    spdlog::warn("GameController: no player animal for the race control");
    return nullptr;
  }
  // A dead animal waits for its resume, and a decided race no longer answers the control.
  if (animal->animalDead || splineMove::playerWin || splineMove::aiWin) return nullptr;
  return animal;
}

void GameController::PlayPlayerClip(AnimalClip clip) {
  if (myAnimalController && myAnimalController->myAnims)
    myAnimalController->myAnims->PlayAnimationClip(clip);
  else
    spdlog::debug("GameController: the player's animal has no animation player for clip {}", static_cast<int>(clip));
}

// Passes itself on as the follow-up, so the call repeats, with a pause of 3 to 10 s after the
// clip.
void GameController::PlayAnimalSound() {
  PlayCall(playerAudioSrc, myAnimalController ? myAnimalController->animalSoundClip : nullptr, 3.0f,
           &GameController::PlayAnimalSound);
}

// Works like the player's call but with its own source and a shorter minimum pause of 1 s.
void GameController::PlayAiAnimalSound() {
  PlayCall(aiAudioSrc, OpponentCallClip(), 1.0f, &GameController::PlayAiAnimalSound);
}

AudioClipPtr GameController::OpponentCallClip() const {
  // The opponent's copy lost its player-animal component, and the call with it; the family entry it
  // was copied from still carries it.
  const std::vector<Ref<SceneObject>>& family = Family();
  if (randomAiAnimalIndex < 0 || randomAiAnimalIndex >= static_cast<int>(family.size()) || !family[randomAiAnimalIndex])
    return nullptr;
  const auto* model = family[randomAiAnimalIndex]->GetComponent<AnimalController>();
  return model ? model->animalSoundClip : nullptr;
}

// Plays one call and schedules the next through the given method. Both early returns skip the
// scheduling, so a missing clip or source ends the repetition.
void GameController::PlayCall(const Ref<AudioSource>& source, const AudioClipPtr& clip, float minimumPause,
                              void (GameController::*again)()) {
  if (!clip) {
    spdlog::debug("GameController: no call clip, the animal stays silent");
    return;
  }
  if (!source) {
    spdlog::warn("GameController: no audio source for the call '{}'", clip->Name());
    return;
  }
  source->clip = clip;
  source->Play();
  const auto length = static_cast<float>(clip->Length());
  // The clip's length is part of the delay, so a call does not overlap the one before it. A 2 s
  // clip with a minimum pause of 3 s is followed by the next call after 5 to 12 s.
  CallLater(again, Random::Range(length + minimumPause, length + 10.0f));
}

void GameController::PlayWinParticle() {
  if (!winParticles) {
    spdlog::warn("GameController: no win particles to show");
    return;
  }
  // Placed before it comes on, so the burst starts above the animal and not where it stood before.
  if (currentAnimal) winParticles->SetPosition(currentAnimal->Position() + glm::vec3(0.0f, 2.0f, 0.0f));
  winParticles->SetActive(true);
}

// Returns at once, so a crash or fall can finish its own handling while the wait runs.
void GameController::ShowResultPage(float waitTime) { StartSequence(ResultPageAfter(waitTime)); }

Sequence GameController::ResultPageAfter(float waitTime) {
  co_await Seconds(waitTime);
  // How to play means nothing over a result: the banner goes whenever a result opens.
  if (helpImg) helpImg->SetActive(false);
  if (resultPage)
    resultPage->SetActive(true);
  else
    spdlog::warn("GameController: no result page to open");
}

void GameController::ShowPausePage() {
  if (pausePage) pausePage->SetActive(true);
  isPause = true;
}

// The flag marks that the resume was asked for through a video. It drops after 2 s, or earlier
// when ResumeButtonClicked runs.
void GameController::ResumeClickedWithVideo() {
  isResumeVideoClick = true;
  CallLater(&GameController::ResumeVideoClickFalse, 2.0);
  if (auto* ads = AdScript::_instance.Get()) ads->ShowRewardedVideo();
}

void GameController::ResumeVideoClickFalse() { isResumeVideoClick = false; }

void GameController::ResumeButtonClicked() {
  isResumeVideoClick = false;
  AnimalController* animal = myAnimalController.Get();
  if (!animal) {
    spdlog::warn("GameController: no player animal to put back at its save point");
    return;
  }
  animal->animalDead = false;
  PlayPlayerClip(AnimalClip::idle);
  if (resultPage) resultPage->SetActive(false);
  animal->PlaceTheAnimalAtLastSavePoint();
  isLevelFail = false;
  SetPlayerBarToSavePoint(animal->obstacleCount - 1);
  if (animal->isInAir) {
    animal->isInAir = false;
    animal->airtriggerIndex = 0;
  }
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayPlayAreaSound();
  else
    spdlog::warn("GameController: no sound manager to restart the play-area sound");
}

void GameController::SetPlayerBarToSavePoint(int savePoint) {
  if (!playerRaceTracker || !playerRaceTracker->slider) {
    spdlog::warn("GameController: no player progress bar to set");
    return;
  }
  // Before the first counted zone there is no save point: the animal goes back to its path's start,
  // and so does its bar.
  if (savePoint < 0) {
    playerRaceTracker->slider->SetValue(0.0f);
    return;
  }
  auto* savePoints = CheckPointsHandler::instance.Get();
  // Negative numbers have already returned, so only the upper end is tested: with three positions,
  // 0 to 2 are accepted and 3 leaves the bar as it is.
  if (!savePoints || savePoint >= static_cast<int>(savePoints->checkPointPos.size())) {
    spdlog::warn("GameController: no save point {} for the player's progress bar", savePoint);
    return;
  }
  playerRaceTracker->slider->SetValue(savePoints->checkPointPos[savePoint]);
}

// Works as a toggle. The flag holds the state that the next call will give the water, so when it
// is false, one call hides the water and the one after shows it again.
void GameController::DisableWater() {
  if (water)
    water->SetActive(isWaterDisable);
  else
    spdlog::warn("GameController: no water surface to toggle");
  isWaterDisable = !isWaterDisable;
}

void GameController::EnableCanvus() { ActivateIfInactive(canvusObj); }

namespace {

// The family's array of a race controller, const or not.
template <class Race>
auto& FamilyOf(Race& race, AnimalType family) {
  switch (family) {
    case AnimalType::africanAnimals: return race.africanAnimalsArray;
    case AnimalType::farmingAnimals: return race.farmingAnimalsArray;
    case AnimalType::forestAnimals: break;
  }
  return race.forestAnimalsArray;
}

}  // namespace

std::vector<Ref<SceneObject>>& GameController::FamilyArray(AnimalType family) { return FamilyOf(*this, family); }

const std::vector<Ref<SceneObject>>& GameController::Family() const { return FamilyOf(*this, animaltype); }

std::string GameController::LevelLabel(int levelNumber) { return "Lvl No  : " + std::to_string(levelNumber); }
