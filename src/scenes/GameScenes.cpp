#include "scenes/GameScenes.h"

#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene("AdscriptScene", 0, [](Engine&) {
    spdlog::info("The boot scene is empty in this build: no mediator, reader or menus yet");
  });
}
