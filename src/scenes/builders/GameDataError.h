#pragma once
// What the player is told when the game data fails its checks at start-up and the game cannot start:
// in plain words, which file, what is wrong with it and what to do. A headless run prints it and ends;
// a window shows it on the screen "GameDataError" with a Quit button.
//
//   GameDataErrorCanvas
//   └─ GameDataErrorPage    GameDataErrorTitle, GameDataErrorText, QuitButton
#include "platform/files/AssetFiles.h"

#include <string>
#include <vector>

class Engine;

class GameDataError {
public:
  static constexpr const char* kSceneName = "GameDataError";
  // Problems shown one by one; the rest are counted, and all of them are in the log.
  static constexpr std::size_t kShownProblems = 3;

  // `errors` as the content loader gave them, each beginning with its file's name.
  static std::string Message(const AssetFiles& assets, const std::vector<std::string>& errors);
  // Registers the screen that shows `message`.
  static void Register(Engine& engine, std::string message);
};
