// Index: [helpers] [animals] [screen] [section]
#include "race/RaceDump.h"

#include "camera/ChangeCameras.h"
#include "menu/ResultPage.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/AiController.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceControl.h"
#include "race/RaceTracker.h"
#include "race/splineMove.h"
#include "scenes/content/AnimalCatalog.h"

#include <array>
#include <cmath>

namespace {

// [helpers]
// Millimetres are plenty for a script and keep the dump readable.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// Gives [x, y, z] to three decimals, so 1.23456 is dumped as 1.235; a script has to compare with
// the rounded value.
nlohmann::json PositionOf(const SceneObject& object) {
  const glm::vec3 p = object.Position();
  return nlohmann::json::array({Rounded(p.x), Rounded(p.y), Rounded(p.z)});
}

// The clip the animal's clip player shows now, or null.
nlohmann::json ClipOf(const Ref<AnimalAnimations>& animations) {
  // The clip player is looked for on the object that carries the animations, which need not be the
  // animal's root.
  const AnimalAnimations* anims = animations.Get();
  const ClipPlayer* player = anims ? anims->Object().GetComponent<ClipPlayer>() : nullptr;
  // If several clips play at once, the first in the player's clip order is reported.
  if (player)
    for (const auto& clip : player->Clips())
      if (player->IsPlaying(clip->Name())) return clip->Name();
  // Null stands alike for no animations, no clip player and no clip playing.
  return nullptr;
}

// The maximum goes along with the value because the value alone does not tell the share covered:
// 30 is a quarter of 120 but half of 60. Without a tracker or its slider the bar is null.
nlohmann::json BarOf(const Ref<RaceTracker>& tracker) {
  const Slider* bar = tracker ? tracker->slider.Get() : nullptr;
  if (!bar) return nullptr;
  return {{"value", Rounded(bar->Value())}, {"max", Rounded(bar->MaxValue())}};
}

// [animals]
nlohmann::json PlayerSection(const GameController& race) {
  const SceneObject* object = race.currentAnimal.Get();
  const AnimalController* animal = race.myAnimalController.Get();
  // Both the object and its controller are needed, so a race still being set up gives null instead
  // of a half-filled section.
  if (!object || !animal) return nullptr;
  // A braced list of pairs that each begin with a string becomes a JSON object. The keys are the
  // paths that scripts check, so renaming one breaks the scripts that use it.
  return {{"name", object->name},
          {"position", PositionOf(*object)},
          {"dead", animal->animalDead},
          {"inAir", animal->isInAir},
          {"airTriggers", animal->airtriggerIndex},
          {"atSavePoint", animal->startFromCheckPoint},
          {"savePoint", animal->savepiontIndex},
          {"obstacleCount", animal->obstacleCount},
          {"clip", ClipOf(animal->myAnims)},
          {"progress", BarOf(race.playerRaceTracker)}};
}

// Mirrors the player's section where the two animals share state, but has no air keys and adds
// "running", taken from the opponent's own tapped flag. Its controller is fetched from the object,
// so the section is null until the opponent has one.
nlohmann::json OpponentSection(const GameController& race) {
  const SceneObject* object = race.currentAnimal_AI.Get();
  const AiController* opponent = object ? object->GetComponent<AiController>() : nullptr;
  if (!object || !opponent) return nullptr;
  return {{"name", object->name},
          {"position", PositionOf(*object)},
          {"dead", opponent->animalDead},
          {"running", opponent->tapped},
          {"atSavePoint", opponent->startFromCheckPoint},
          {"savePoint", opponent->savepiontIndex},
          {"obstacleCount", opponent->obstacleCount},
          {"clip", ClipOf(opponent->myAnims)},
          {"progress", BarOf(race.aiRaceTracker)}};
}

// [screen]
nlohmann::json CameraMode() {
  static constexpr std::array<const char*, 10> kNames{
      "defaultView",      "pendulam", "rotator",     "spiker1", "hammer",
      "rotatingPendulam", "spring",   "rotatorLong", "chain",   "finish"};
  const ChangeCameras* cameras = ChangeCameras::instance.Get();
  if (!cameras) return nullptr;
  const auto mode = static_cast<std::size_t>(cameras->camMode);
  return mode < kNames.size() ? nlohmann::json(kNames[mode]) : nlohmann::json(static_cast<int>(mode));
}

// Draws on two sources that can be missing independently: the race's panel gives "shown" and the
// buttons, the ResultPage instance gives the rest. "shown" and "buttons" are always present, while
// "title", "preFailBar" and "body" are left out when their object is missing.
nlohmann::json ResultSection(const GameController& race) {
  const SceneObject* panel = race.resultPage.Get();
  const ResultPage* page = ResultPage::instance.Get();
  // The double braces matter: the inner pair makes this an object with one key, where a single
  // pair of braces would make an array of two values.
  nlohmann::json result = {{"shown", panel && panel->ActiveInHierarchy()}};
  if (page && page->titleText) result["title"] = page->titleText->text;
  if (page && page->preFailBar) result["preFailBar"] = page->preFailBar->ActiveInHierarchy();
  if (page && page->rPage) result["body"] = page->rPage->ActiveInHierarchy();
  // Made an array up front, so that no panel or no buttons gives [] and not null.
  nlohmann::json buttons = nlohmann::json::array();
  if (panel)
    for (const Button* button : panel->GetComponentsInChildren<Button>()) buttons.push_back(button->Object().name);
  result["buttons"] = buttons;
  return result;
}

// What sounds now; only the recording device of headless runs can tell.
nlohmann::json SoundsPlaying(Engine& engine) {
  // The cast yields null for any other audio device. The dump then says null, for unknown, which a
  // script can tell from [], for silence.
  const auto* device = dynamic_cast<const NullAudioDevice*>(&engine.Facility<AudioSystem>().Device());
  if (!device) return nullptr;
  nlohmann::json sounds = nlohmann::json::array();
  for (const PlayedSound& sound : device->Playing()) sounds.push_back(sound.clip);
  return sounds;
}

// "text" is null when the race has no countdown text, and an empty string when the text is there
// but blank.
nlohmann::json CountdownSection(const GameController& race) {
  return {{"inProgress", race.countDowninProgress},
          {"text", race.countDownTxt ? nlohmann::json(race.countDownTxt->text) : nlohmann::json(nullptr)}};
}

}  // namespace

// [section]
nlohmann::json RaceDumpSection(Engine& engine) {
  const GameController* race = GameController::instance.Get();
  // The sections below take the race by reference, so this is the one check that there is a race
  // at all.
  if (!race) return nullptr;
  // May find no control, in which case "held" is dumped as false.
  const RaceControl* control = engine.FindObjectOfType<RaceControl>();
  const RaceAutopilot& autopilot = RaceAutopilot::Of(engine);
  // Built afresh at each call from live state, so two dumps can differ. "tapped" is the race's own
  // flag and "held" the control's, dumped apart so that a script can see when they disagree. The
  // two win flags are statics of splineMove, not state of this race object.
  return {{"family", std::string(AnimalCatalog::FamilyKey(race->animaltype))},
          {"animal", race->currentAnimalIndex},
          {"level", race->currentLevelNumber},
          {"countdown", CountdownSection(*race)},
          {"held", control && control->Held()},
          {"autoplay", autopilot.IsOn()},
          {"tapped", race->tapped},
          {"canMoveAnimal", race->canMoveAnimal},
          {"player", PlayerSection(*race)},
          {"opponent", OpponentSection(*race)},
          {"playerWin", splineMove::playerWin},
          {"aiWin", splineMove::aiWin},
          {"levelComplete", race->isLevelComplete},
          {"levelFail", race->isLevelFail},
          {"camera", CameraMode()},
          {"sounds", SoundsPlaying(engine)},
          {"result", ResultSection(*race)}};
}
