/*
 * Drives the opponent's pauses as a chain of delayed calls: RandomlyStop schedules StopAiCar,
 * which schedules ResumeAicar, which calls RandomlyStop again. The chain starts on creation if
 * `randomAiStop` is set, and `stopAi` is true between a stop and the following resume.
 */
#include "race/LevelController.h"

#include "platform/os/Random.h"
#include "race/AiController.h"

#include <spdlog/spdlog.h>

void LevelController::OnCreate() {
  instance = this;
  if (randomAiSpeed) aiSpeed = static_cast<float>(Random::Range(18, 21));
  if (randomAiStop) RandomlyStop();
}

void LevelController::RandomlyStop() {
  randomSecStop = Random::Range(5, 15);
  CallLater(&LevelController::StopAiCar, randomSecStop);
}

void LevelController::StopAiCar() {
  if (auto* opponent = AiController::instance.Get())
    opponent->StopAnimal();
  else
    spdlog::debug("LevelController: no opponent to pause");
  // Scheduled even when no opponent was found, so a missing opponent does not end the cycle.
  randomSecStart = Random::Range(1, 4);
  CallLater(&LevelController::ResumeAicar, randomSecStart);
  stopAi = true;
}

void LevelController::ResumeAicar() {
  if (auto* opponent = AiController::instance.Get())
    opponent->ResumeCar();
  else
    spdlog::debug("LevelController: no opponent to resume");
  stopAi = false;
  // The cycle runs for the whole race, also once it is decided: the opponent ignores it then.
  RandomlyStop();
}
