/*
 * Turns the content loader's errors into one plain message for the player and registers a scene
 * that shows it with a Quit button. Message only builds text and needs no engine, so the result
 * can be printed as well as shown. Register keeps the finished text inside the scene's build
 * function, so neither the error list nor the file paths are needed once the scene is built.
 */
#include "scenes/builders/GameDataError.h"

#include "platform/object/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/UiParts.h"

#include <set>

namespace {

// Counted in bytes before the "..." is added, so a shortened problem takes up to 163.
constexpr std::size_t kLongestProblem = 160;

// The data file a loader's error names, from the text before its first ':'.
std::string FileOf(const std::string& error) { return error.substr(0, error.find(':')); }

}  // namespace

std::string GameDataError::Message(const AssetFiles& assets, const std::vector<std::string>& errors) {
  std::set<std::string> files;
  // The set names a file once however many errors it has, in alphabetical order. An error without
  // a ':' goes in whole, because substr then runs to the end of the string.
  for (const std::string& error : errors) files.insert(FileOf(error));
  std::string fileList;
  for (const std::string& file : files) fileList += (fileList.empty() ? "" : ", ") + assets.PathOf(file).string();
  std::string message =
      "The game data is damaged, so the game cannot start.\n\nFile: " + fileList + "\n\nWhat is wrong:\n";
  for (std::size_t i = 0; i < errors.size() && i < kShownProblems; ++i) {
    const std::string& error = errors[i];
    message += "- " + (error.size() > kLongestProblem ? error.substr(0, kLongestProblem) + "..." : error) + "\n";
  }
  // With five errors, three are listed and this line says "and 2 more"; with exactly three it is
  // left out.
  if (errors.size() > kShownProblems)
    message += "- and " + std::to_string(errors.size() - kShownProblems) + " more, listed in the log\n";
  message += "\nWhat to do: install the game again, or put back the file from a fresh copy of the game.";
  return message;
}

void GameDataError::Register(Engine& engine, std::string message) {
  // The text is copied into the label, not moved, so the scene can be built again with the same
  // message.
  engine.RegisterScene(kSceneName, 0, [message = std::move(message)](Engine& sceneEngine) {
    SceneObject& canvas = *sceneEngine.CreateObject("GameDataErrorCanvas");
    canvas.AddComponent<Canvas>();
    SceneObject& page = MenuSceneParts::OpaquePage(sceneEngine, canvas, "GameDataErrorPage");
    // This scene has no page handler to open the page, so it is switched on here.
    page.SetActive(true);
    MenuSceneParts::Title(sceneEngine, page, "GameDataErrorTitle", "The game cannot start");
    Text& text = UiParts::Label(sceneEngine, page,
                                {.name = "GameDataErrorText",
                                 .text = message,
                                 .role = TextRole::Body,
                                 .size = {1120.0f, 460.0f},
                                 .offset = {0.0f, 10.0f}});
    text.alignment = TextAnchor::UpperLeft;
    UiParts::MakeButton(sceneEngine, page,
                        {.name = "QuitButton",
                         .label = "Quit",
                         .anchor = UiParts::kBottom,
                         .size = {240.0f, 72.0f},
                         .offset = {0.0f, 70.0f},
                         .tone = ButtonTone::Danger,
                         .onClick = {[&sceneEngine] { sceneEngine.Quit(); }}});
  });
}
