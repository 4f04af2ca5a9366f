/*
 * Builds the menu's settings page and draws its two sound pictures in code. Build creates the page
 * with its SettingsHCT component first, then adds the controls and stores in that component the
 * ones it works with. Clicks go to the page handler, to the shared click events or to SettingsHCT.
 * The buttons for sibling games come last and only when both names are known.
 */
#include "scenes/MenuSceneSettings.h"

#include "ads/AdScript.h"
#include "menu/CommonClickEvents.h"
#include "menu/PageHandler.h"
#include "menu/SettingsHCT.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/CheckRateButton.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiParts.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kPictureSize = 32;

using Rgba = std::array<std::uint8_t, 4>;

// A speaker: a box and a cone opening to the right.
bool InSpeaker(int x, int y) {
  // Rows are measured from the middle, row 16. The box covers rows 12 to 20; the cone widens by
  // one row each way per column, reaching rows 4 to 28 at column 21.
  const int dy = std::abs(y - kPictureSize / 2);
  if (x >= 7 && x < 13) return dy <= 4;
  if (x >= 13 && x < 22) return dy <= 4 + (x - 13);
  return false;
}
}  // namespace

std::shared_ptr<const Sprite> MenuSceneSettings::SoundPicture(bool on) {
  const Rgba background = on ? Rgba{40, 160, 70, 255} : Rgba{110, 110, 118, 255};
  const Rgba speaker{245, 245, 245, 255};
  const Rgba strike{210, 40, 40, 255};
  auto sprite = std::make_shared<Sprite>();
  sprite->width = sprite->height = kPictureSize;
  // 32 x 32 pixels of 4 bytes make 4096, so the inserts below do not reallocate.
  sprite->rgba.reserve(static_cast<std::size_t>(kPictureSize * kPictureSize * 4));
  for (int y = 0; y < kPictureSize; ++y) {
    for (int x = 0; x < kPictureSize; ++x) {
      // A diagonal three pixels wide, from column 4 to 27, drawn only for the off picture.
      const bool struck = !on && std::abs(x - y) <= 1 && x > 3 && x < kPictureSize - 4;
      // The strike is tested first so that it lies over the speaker.
      const Rgba& pixel = struck ? strike : InSpeaker(x, y) ? speaker : background;
      sprite->rgba.insert(sprite->rgba.end(), pixel.begin(), pixel.end());
    }
  }
  return sprite;
}

void MenuSceneSettings::BuildSiblingGames(Engine& engine, SceneObject& page, CommonClickEvents& common) {
  // Named by the build's settings, which the mediator carries; without them there is nothing to show.
  const AdScript* ads = AdScript::_instance.Get();
  // One missing name leaves out the caption and both buttons, so the row is never half filled.
  if (!ads || ads->siblingGameOneName.empty() || ads->siblingGameTwoName.empty()) return;
  UiParts::Label(engine, page, {.name = "SiblingGamesCaption", .text = "More From Us", .size = {400.0f, 44.0f},
                                .offset = {0.0f, -242.0f}});
  // The two buttons are 300 wide with offsets 340 apart, which leaves a gap of 40 around the
  // middle.
  UiParts::MakeButton(engine, page,
                      {.name = "SiblingGameOneButton", .label = ads->siblingGameOneName, .size = {300.0f, 70.0f},
                       .offset = {-170.0f, -302.0f},
                       .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::SiblingGameOne)}});
  UiParts::MakeButton(engine, page,
                      {.name = "SiblingGameTwoButton", .label = ads->siblingGameTwoName, .size = {300.0f, 70.0f},
                       .offset = {170.0f, -302.0f},
                       .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::SiblingGameTwo)}});
}

SceneObject& MenuSceneSettings::Build(Engine& engine, SceneObject& canvas, PageHandler& pages,
                                      CommonClickEvents& common) {
  SceneObject& page = MenuSceneParts::OpaquePage(engine, canvas, "SettingsPage");
  auto* settings = page.AddComponent<SettingsHCT>();
  // Both pictures are made once here and held by the component, so a change of the setting needs
  // no redrawing.
  settings->soundOn = SoundPicture(true);
  settings->soundOff = SoundPicture(false);

  MenuSceneParts::Title(engine, page, "SettingsTitle", "Settings");
  MenuSceneParts::BackButton(engine, page, "SettingsBackButton", MenuSceneParts::Call(pages, &PageHandler::Open_Menu));
  settings->coinsText = &MenuSceneParts::CoinDisplay(engine, page, "SettingsCoinsText");

  UiParts::Label(engine, page, {.name = "SoundCaption", .text = "Sound", .role = TextRole::Lead,
                                .size = {300.0f, 60.0f}, .offset = {0.0f, 130.0f}});
  // No label, as this button shows a picture. Its click goes to the component created above, which
  // therefore has to exist by now.
  Button& sound = UiParts::MakeButton(engine, page,
                                      {.name = "SoundButton", .size = {140.0f, 140.0f}, .offset = {0.0f, 20.0f},
                                       .tone = ButtonTone::Picture,
                                       .onClick = {MenuSceneParts::Call(*settings, &SettingsHCT::CheckSound)}});
  // The Image sits on the button's own object; the component keeps it as the place for its two
  // pictures.
  settings->soundBtn = sound.Object().GetComponent<Image>();
  Button& rate = UiParts::MakeButton(engine, page,
                                     {.name = "SettingsRateButton", .label = "Rate Us", .offset = {0.0f, -160.0f},
                                      .onClick = {MenuSceneParts::Call(common, &CommonClickEvents::Rate)}});
  rate.Object().AddComponent<CheckRateButton>();
  settings->rateBtn = &rate;
  BuildSiblingGames(engine, page, common);
  return page;
}
