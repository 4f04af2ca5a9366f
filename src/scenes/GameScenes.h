#pragma once
// Registers the game's scenes with their build positions: "AdscriptScene" 0, "MenuScene" 1, "InGame" 2.
// `content` is the game data read at start-up; without it (bad data) the menu and race scenes refuse to
// build. The boot scene takes the mediator's settings and the remote configuration address from the
// content's settings; a non-empty `remoteConfigUrl` (already checked) replaces the settings' address
// for the run.
#include <memory>
#include <string>

class Engine;
class GameContent;

void RegisterGameScenes(Engine& engine, std::shared_ptr<const GameContent> content,
                        const std::string& remoteConfigUrl = {});
