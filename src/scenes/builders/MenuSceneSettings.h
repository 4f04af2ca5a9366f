#pragma once
// The settings page (SettingsHCT), opaque, hidden until the page handler opens it:
//
//   SettingsPage
//   ├─ SettingsTitle, SettingsBackButton (the main menu), SettingsCoinsText
//   ├─ SoundButton          sound on or off; its icon (SoundButtonIcon) shows which
//   ├─ SettingsRateButton   the rate prompt; disabled, and hidden (CheckRateButton), once the player has rated
//   └─ SiblingGamesCaption, SiblingGameOneButton, SiblingGameTwoButton
//                           the maker's two sibling games' store pages, named by the build's settings
class CommonClickEvents;
class Engine;
class PageHandler;
class SceneObject;

class MenuSceneSettings {
public:
  static SceneObject& Build(Engine& engine, SceneObject& canvas, PageHandler& pages, CommonClickEvents& common);

private:
  static void BuildSiblingGames(Engine& engine, SceneObject& page, CommonClickEvents& common);
};
