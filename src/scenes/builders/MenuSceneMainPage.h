#pragma once
// The main menu page (MenuPage) over the menu set, hidden until the page handler opens it:
//
//   MainMenuPage       MenuPage
//   ├─ GameTitleBanner a dark banner that keeps the title readable over the sky
//   │  └─ GameTitle    fades in (CrossFade)
//   ├─ MenuCoinsText   the balance, in its corner panel
//   ├─ MenuButtons     slide in one after another (MoveMe): PlayButton (the family chooser),
//   │                  FreeGiftButton (the mediator's free-gift popup), SettingsButton,
//   │                  MoreGamesButton, RateButton (gone once rated: CheckRateButton)
//   ├─ MainMenuIconBar the more-games icons (MoreGamesIconBar.h)
//   └─ AnimalTypes     the family chooser, a popup over a dim cover:
//      └─ ChooserPanel ForestButton, AfricanButton, FarmingButton (one pulses: RandomButtonsTween),
//                      CloseChooserButton
class CommonClickEvents;
class Engine;
class MenuPage;
class PageHandler;
class SceneObject;

class MenuSceneMainPage {
public:
  static SceneObject& Build(Engine& engine, SceneObject& canvas, PageHandler& pages, CommonClickEvents& common);

private:
  static void BuildButtons(Engine& engine, SceneObject& page, PageHandler& pages, CommonClickEvents& common,
                           MenuPage& menu);
  static SceneObject& BuildChooser(Engine& engine, SceneObject& page, PageHandler& pages, MenuPage& menu);
};
