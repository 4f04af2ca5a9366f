/*
 * Builds the settings page and connects its widgets to the SettingsHCT component that lives on it.
 * The component is added first, because the sound button's click is bound to it and the coin text,
 * sound icon and rate button are then stored in its fields. The other clicks go elsewhere: back to
 * the page handler, rating and the sibling games to the shared click events. The sibling games
 * come last and may be left out entirely.
 */
#include "scenes/builders/MenuSceneSettings.h"

#include "ads/AdScript.h"
#include "menu/CommonClickEvents.h"
#include "menu/PageHandler.h"
#include "menu/SettingsHCT.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/CheckRateButton.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/UiParts.h"

void MenuSceneSettings::BuildSiblingGames(Engine& engine, SceneObject& page, CommonClickEvents& common) {
  // Named by the build's settings, which the mediator carries; without them there is nothing to show.
  const AdScript* ads = AdScript::_instance.Get();
  // All or nothing: one empty name drops the caption and both buttons, so the row never shows half
  // filled.
  if (!ads || ads->siblingGameOneName.empty() || ads->siblingGameTwoName.empty()) return;
  UiParts::Label(
      engine, page,
      {.name = "SiblingGamesCaption", .text = "More From Us", .size = {400.0f, 44.0f}, .offset = {0.0f, -242.0f}});
  // The pair sits evenly about the page's middle: 300 wide at -170 and 170, the buttons span -320
  // to -20 and 20 to 320, leaving a gap of 40.
  UiParts::MakeButton(engine, page,
                      {.name = "SiblingGameOneButton",
                       .label = ads->siblingGameOneName,
                       .size = {300.0f, 70.0f},
                       .offset = {-170.0f, -302.0f},
                       .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::SiblingGameOne)}});
  UiParts::MakeButton(engine, page,
                      {.name = "SiblingGameTwoButton",
                       .label = ads->siblingGameTwoName,
                       .size = {300.0f, 70.0f},
                       .offset = {170.0f, -302.0f},
                       .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::SiblingGameTwo)}});
}

SceneObject& MenuSceneSettings::Build(Engine& engine, SceneObject& canvas, PageHandler& pages,
                                      CommonClickEvents& common) {
  SceneObject& page = MenuSceneParts::OpaquePage(engine, canvas, "SettingsPage");
  auto* settings = page.AddComponent<SettingsHCT>();
  // Both pictures are handed over here, since the button itself is built with the SoundOn icon
  // alone.
  settings->soundOn = UiIcons::Picture(UiIcon::SoundOn);
  settings->soundOff = UiIcons::Picture(UiIcon::SoundOff);

  MenuSceneParts::Title(engine, page, "SettingsTitle", "Settings");
  MenuSceneParts::BackButton(engine, page, "SettingsBackButton", MenuSceneParts::Call(pages, &PageHandler::Open_Menu));
  settings->coinsText = &MenuSceneParts::CoinDisplay(engine, page, "SettingsCoinsText");

  UiParts::Label(engine, page,
                 {.name = "SoundCaption",
                  .text = "Sound",
                  .role = TextRole::Lead,
                  .size = {300.0f, 60.0f},
                  .offset = {0.0f, 130.0f}});
  // A round button; the settings switch its icon between the two speakers.
  Button& sound = UiParts::MakeButton(engine, page,
                                      {.name = "SoundButton",
                                       .icon = UiIcon::SoundOn,
                                       .size = {140.0f, 140.0f},
                                       .offset = {0.0f, 20.0f},
                                       .tone = ButtonTone::Go,
                                       .onClick = {MenuSceneParts::Call(*settings, &SettingsHCT::CheckSound)}});
  // Half of the button's 140 units, which turns the square into a circle; a new button size needs
  // a new radius.
  sound.Object().GetComponent<Image>()->cornerRadius = 70.0f;
  // Found by name, the button's own name plus Icon, so renaming SoundButton means changing this
  // string too. The settings get the icon's Image, not the one on the button, which is the round
  // background.
  settings->soundBtn = sound.Object().FindChild("SoundButtonIcon")->GetComponent<Image>();
  Button& rate = UiParts::MakeButton(engine, page,
                                     {.name = "SettingsRateButton",
                                      .label = "Rate Us",
                                      .icon = UiIcon::Star,
                                      .offset = {0.0f, -160.0f},
                                      .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::Rate)}});
  // The rate button answers to two components: CheckRateButton on the button itself and the
  // settings through rateBtn.
  rate.Object().AddComponent<CheckRateButton>();
  settings->rateBtn = &rate;
  BuildSiblingGames(engine, page, common);
  return page;
}
