/*
 * Builds the main menu page: a title banner, a coin display, a column of five buttons, the
 * more-games icons and, over them all, the popup that asks for an animal family. Play leads to the
 * popup through MenuPage, and a family button there leads on through PageHandler to that family's
 * showroom. MenuPage and the two animation components find their objects only through the fields
 * filled here, so a new button must be added to their lists to take part.
 */
#include "scenes/builders/MenuSceneMainPage.h"

#include "ads/AdScript.h"
#include "menu/CommonClickEvents.h"
#include "menu/CrossFade.h"
#include "menu/MenuPage.h"
#include "menu/MenuUi.h"
#include "menu/MoveMe.h"
#include "menu/PageHandler.h"
#include "menu/RandomButtonsTween.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promo/CheckRateButton.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/MoreGamesIconBar.h"
#include "scenes/builders/UiParts.h"

namespace {
// Buttons 78 high at steps of 96 leave 18 between them.
constexpr glm::vec2 kMenuButton{340.0f, 78.0f};
constexpr float kMenuButtonGap = 96.0f;
constexpr glm::vec2 kFamilyButton{240.0f, 150.0f};
}  // namespace

// The chooser is built last so that it is drawn over everything else on the page; anything added
// after it would show on top of the popup.
SceneObject& MenuSceneMainPage::Build(Engine& engine, SceneObject& canvas, PageHandler& pages,
                                      CommonClickEvents& common) {
  SceneObject& page = MenuSceneParts::Page(engine, canvas, "MainMenuPage");
  auto* menu = page.AddComponent<MenuPage>();

  // On a banner: the gold alone does not read over the bright sky of the menu set.
  SceneObject& banner = UiParts::Rect(engine, page, "GameTitleBanner",
                                      {.anchor = UiParts::kTop, .size = {740.0f, 96.0f}, .offset = {0.0f, -72.0f}});
  UiParts::Panel(banner, PanelTone::Popup, false);
  Text& title = UiParts::Label(engine, banner,
                               {.name = "GameTitle",
                                .text = "Animal Obstacle Race",
                                .role = TextRole::Title,
                                .size = {720.0f, 90.0f},
                                .colour = UiStyle::kGold});
  title.Object().AddComponent<CrossFade>();
  menu->coinsText = &MenuSceneParts::CoinDisplay(engine, page, "MenuCoinsText");
  // The Play button is wired before menu->animalTypes has a value. That works because the call
  // runs only on a press, when the page is complete.
  BuildButtons(engine, page, pages, common, *menu);
  MoreGamesIconBar::Build(engine, page, "MainMenuIconBar");
  menu->animalTypes = &BuildChooser(engine, page, pages, *menu);
  return page;
}

void MenuSceneMainPage::BuildButtons(Engine& engine, SceneObject& page, PageHandler& pages, CommonClickEvents& common,
                                     MenuPage& menu) {
  SceneObject& column =
      UiParts::Rect(engine, page, "MenuButtons", {.size = {400.0f, 500.0f}, .offset = {0.0f, -60.0f}});
  // The slide-in wants a group on its object, though this row never fades.
  column.AddComponent<OpacityGroup>();
  // Needs the list of buttons that the loop below fills, in order from top to bottom.
  auto* slide = column.AddComponent<MoveMe>();
  struct Entry {
    const char* name;
    const char* label;
    UiIcon icon;
    ButtonTone tone;
    // A std::function, so one table can hold both the bound method calls and the lambda for the
    // free coins.
    std::function<void()> onClick;
  };
  // Listed from top to bottom. The name "RateButton" is also used after the loop to find that
  // button again, so both places must change together.
  const Entry entries[] = {
      {"PlayButton", "Play", UiIcon::Play, ButtonTone::Go, MenuSceneParts::Call(menu, &MenuPage::OpenAnimalTypes)},
      {"FreeGiftButton", "Free Coins", UiIcon::Coin, ButtonTone::Spend,
       [] {
         // This entry runs a lambda and not a page method, so it plays the click itself, before it
         // looks for the ads. The click is therefore heard even when no popup can open.
         MenuUi::PlayClick("FreeGiftButton");
         // With no AdScript alive the press ends with the click.
         if (auto* ads = AdScript::_instance.Get()) ads->ShowFreeGiftPopUp();
       }},
      {"SettingsButton", "Settings", UiIcon::Settings, ButtonTone::Plain,
       MenuSceneParts::Call(pages, &PageHandler::Open_Settings)},
      {"MoreGamesButton", "More Games", UiIcon::Games, ButtonTone::Plain,
       MenuSceneParts::Call(common, &CommonClickEvents::Moregames)},
      {"RateButton", "Rate Us", UiIcon::Star, ButtonTone::Plain,
       MenuSceneParts::Call(common, &CommonClickEvents::Rate)}};
  // Two steps above the middle, which centres five buttons: 192, 96, 0, -96 and -192. A sixth
  // entry would need a start of 2.5 steps to stay centred, and a taller column than 500.
  float y = 2.0f * kMenuButtonGap;
  for (const Entry& entry : entries) {
    Button& button = UiParts::MakeButton(engine, column,
                                         {.name = entry.name,
                                          .label = entry.label,
                                          .icon = entry.icon,
                                          .size = kMenuButton,
                                          .offset = {0.0f, y},
                                          .tone = entry.tone,
                                          .onClick = {entry.onClick}});
    // The object is handed over, not the Button component, because the slide moves the whole thing
    // with its label and icon.
    slide->button.emplace_back(&button.Object());
    y -= kMenuButtonGap;
  }
  // Gone once the game has been rated.
  column.FindChild("RateButton")->AddComponent<CheckRateButton>();
}

SceneObject& MenuSceneMainPage::BuildChooser(Engine& engine, SceneObject& page, PageHandler& pages, MenuPage& menu) {
  // A full-screen rect, so the pop-in scales the whole popup about the screen's centre.
  SceneObject& chooser = UiParts::Fill(engine, page, "AnimalTypes", false);
  chooser.AddComponent<RectTransform>();
  // The last argument makes the dimmed area take presses, so the menu's buttons behind the popup
  // cannot be pressed while it is open.
  UiParts::Paint(chooser, UiStyle::kDim, true);

  // A child of the dimmed area, so hiding or scaling the chooser takes the panel and its buttons
  // along.
  SceneObject& panel = UiParts::Rect(engine, chooser, "ChooserPanel", {.size = {880.0f, 350.0f}});
  // Opaque: the menu's buttons behind it must not show through its title.
  UiParts::Panel(panel, PanelTone::Popup, true);
  UiParts::Label(engine, panel,
                 {.name = "ChooserTitle",
                  .text = "Choose a Family",
                  .role = TextRole::Heading,
                  .anchor = UiParts::kTop,
                  .size = {700.0f, 70.0f},
                  .offset = {0.0f, -55.0f},
                  .colour = UiStyle::kGold});
  // Gets the three family buttons from the loop below; the close button is left out of its list.
  auto* pulse = panel.AddComponent<RandomButtonsTween>();
  struct Family {
    const char* name;
    const char* label;
    // A pointer to a PageHandler method, so one loop can wire every family and only the table says
    // which showroom opens.
    void (PageHandler::*open)();
    ButtonTone tone;
  };
  const Family families[] = {{"ForestButton", "Forest", &PageHandler::Open_Upgrade_Forest, ButtonTone::Go},
                             {"AfricanButton", "African", &PageHandler::Open_Upgrade_African, ButtonTone::Spend},
                             {"FarmingButton", "Farming", &PageHandler::Open_Upgrade_Farming, ButtonTone::Danger}};
  // Three buttons 240 wide at steps of 280 leave gaps of 40. Centred at -280, 0 and 280, they
  // reach from -400 to 400, which leaves 40 on each side of the 880 wide panel. A fourth family
  // would need a new start, step or panel width.
  float x = -280.0f;
  for (const Family& family : families) {
    Button& button = UiParts::MakeButton(engine, panel,
                                         {.name = family.name,
                                          .label = family.label,
                                          .size = kFamilyButton,
                                          .offset = {x, -35.0f},
                                          .tone = family.tone,
                                          .onClick = {MenuSceneParts::Call(pages, family.open)}});
    pulse->buttons.emplace_back(&button.Object());
    x += 280.0f;
  }
  // Closing goes to MenuPage, which owns the popup, while the family buttons go to PageHandler,
  // which changes the page.
  UiParts::MakeButton(engine, panel,
                      {.name = "CloseChooserButton",
                       .icon = UiIcon::Close,
                       .anchor = UiParts::kTopRight,
                       .size = {64.0f, 64.0f},
                       .offset = {-44.0f, -44.0f},
                       .tone = ButtonTone::Back,
                       .onClick = {MenuSceneParts::Call(menu, &MenuPage::CloseAnimalTypePopup)}});
  return chooser;
}
