/*
 * Builds the mediator's pop-ups from shared pieces: a hidden full-screen object, a promo component
 * on it, a dimming backdrop, then a titled panel holding the controls. The component is added
 * before the buttons because their click handlers keep a Ref to it, which is looked up again at
 * the press. A press therefore runs the click sound first and the component's method second.
 * References also go the other way: panels, labels and images are stored in the component, or in
 * the AdScript passed in, for use after the build. Children made later lie over earlier ones, so
 * the backdrop has to come before the panel.
 */
#include "scenes/builders/AdscriptPopups.h"

#include "ads/AdScript.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promo/ExitPage.h"
#include "promo/MoreGamesPopUP.h"
#include "promo/PrivacyPolicy.h"
#include "promo/RatePopUp.h"
#include "promo/SharePopUp.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/UiParts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {
// BuildStars halves this count in whole numbers to find the middle star, so the row is centred
// only for an odd count: with 5 the middle is star 3, while 4 would give 2 and push the row to the
// right.
constexpr int kStarCount = 5;
// Distance between the centres of neighbouring stars; at a star width of 96 it leaves 24 units
// between them.
constexpr float kStarGap = 120.0f;
// The remote document's description of a prompt can run long: its box holds five lines at the
// smallest size it may shrink to.
constexpr glm::vec2 kDescriptionBox{680.0f, 150.0f};
constexpr int kSmallestDescription = 20;
constexpr glm::vec2 kStar{96.0f, 96.0f};
constexpr glm::vec2 kWideButton{300.0f, 80.0f};
constexpr glm::vec2 kCloseButton{64.0f, 64.0f};
// Measured from the panel's top right corner, so both parts are negative to bring the button
// inside the panel.
constexpr glm::vec2 kCloseOffset{-44.0f, -44.0f};

// Runs `operation` on the component at a click, after the click sound, if the component still exists.
template <class T, class Base>
std::vector<std::function<void()>> Clicked(T& component, void (Base::*operation)()) {
  // Base is deduced apart from T because the address of an inherited method has the base class's
  // member pointer type; with a single parameter such a call would not compile.
  return {UiParts::ClickSound(), MenuSceneParts::Call(component, operation)};
}

// The more-games pop-up's buttons pass their own names.
std::vector<std::function<void()>> PassesName(MoreGamesPopUP& popup, const std::string& name) {
  // The name is copied into the closure, since the caller's string may be a temporary that is gone
  // long before the click. The Ref is resolved at the click, so a press after the pop-up's
  // destruction does nothing.
  return {UiParts::ClickSound(), [ref = Ref<MoreGamesPopUP>(&popup), name] {
            if (MoreGamesPopUP* target = ref.Get()) target->OnButtonClick(name);
          }};
}

// A full-screen object for a popup, hidden until the mediator opens it.
SceneObject& Popup(Engine& engine, SceneObject& root, const std::string& name) {
  // The last argument leaves the object inactive, so its children can be added and wired before
  // anything is shown.
  return UiParts::Fill(engine, root, name, false);
}
}  // namespace

// Fills a 4 by 4 picture with one colour, four bytes a pixel and 64 in all; the element showing it
// stretches it to size. Each channel must lie between 0 and 1, because converting a larger or
// negative float to a byte is undefined. The fraction is cut off, not rounded: 0.5 gives 127.5 and
// is stored as 127.
std::shared_ptr<const Sprite> AdscriptPopups::Plain(glm::vec4 colour) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = 4;
  sprite->height = 4;
  for (int pixel = 0; pixel < sprite->width * sprite->height; ++pixel)
    for (int channel = 0; channel < 4; ++channel)
      sprite->rgba.push_back(static_cast<std::uint8_t>(colour[channel] * 255.0f));
  return sprite;
}

// The returned image is kept by the rate and share prompts, which hold it in their Bg field; the
// other builders need just the object and drop the result.
Image& AdscriptPopups::Backdrop(Engine& engine, SceneObject& popup, const std::string& prefix) {
  // The picture itself is translucent, so the element at full opacity (where the prompts fade it to)
  // still shows the scene behind, dimmed.
  Image& backdrop = UiParts::Paint(UiParts::Fill(engine, popup, prefix + "Bg"), glm::vec4(1.0f), true);
  // The translucency has to sit in the picture's own alpha channel; put into the element's colour
  // instead, it would be lost when a prompt sets the opacity to full.
  backdrop.sprite = Plain(UiStyle::kBackdrop);
  return backdrop;
}

// The prefix names both the panel and its title, so it must differ between pop-ups for scripts to
// tell their objects apart. The caller adds its controls to the returned panel, with offsets
// measured from the panel and not from the screen.
SceneObject& AdscriptPopups::PanelOf(Engine& engine, SceneObject& popup, const std::string& prefix, glm::vec2 size,
                                     const std::string& title) {
  SceneObject& panel = UiParts::Rect(engine, popup, prefix + "Panel", {.size = size});
  // Opaque, so the text on it reads clearly over any page.
  UiParts::Panel(panel, PanelTone::Popup, true);
  // The title is 140 units narrower than the panel, 70 on each side: a panel 780 wide gets a title
  // box of 640.
  UiParts::Label(engine, panel,
                 {.name = prefix + "Title",
                  .text = title,
                  .role = TextRole::Heading,
                  .anchor = UiParts::kTop,
                  .size = {size.x - 140.0f, 70.0f},
                  .offset = {0.0f, -55.0f},
                  .colour = UiStyle::kGold});
  return panel;
}

// Wires the rate prompt in both directions: the component receives the backdrop, panel,
// description, star marks and two buttons it switches between, and the buttons receive the
// component's methods.
SceneObject& AdscriptPopups::BuildRatePrompt(Engine& engine, SceneObject& root) {
  SceneObject& popup = Popup(engine, root, "ratePopup");
  // Added ahead of the controls, because the stars and buttons below bind to this component.
  auto& prompt = *popup.AddComponent<RatePopUp>();
  prompt.Bg = &Backdrop(engine, popup, "Rate");
  SceneObject& panel = PanelOf(engine, popup, "Rate", {780.0f, 600.0f}, "Rate Us");
  prompt.popup = &panel;
  prompt.rateDescription =
      &UiParts::Label(engine, panel, {.name = "RateDescription", .size = kDescriptionBox, .offset = {0.0f, 130.0f}});
  // Lets a long description shrink to fit its box instead of running over the stars below it.
  prompt.rateDescription->minFontSize = kSmallestDescription;
  BuildStars(engine, panel, prompt);
  // Until a star is chosen the prompt offers no button: this says what to do.
  UiParts::Label(engine, panel,
                 {.name = "RateHint",
                  .text = "Tap a star to rate the game",
                  .role = TextRole::Small,
                  .size = {600.0f, 40.0f},
                  .offset = {0.0f, -90.0f},
                  .colour = UiStyle::kMuted});
  // Continue runs the same RateClose as the corner button, so both ways out of the prompt end
  // alike. The component stores the button's object, not its Button, because it shows and hides
  // the whole thing.
  prompt.tapToContinueBtn = &UiParts::MakeButton(engine, panel,
                                                 {.name = "TapToContinueButton",
                                                  .label = "Continue",
                                                  .size = kWideButton,
                                                  .offset = {0.0f, -190.0f},
                                                  .onClick = Clicked(prompt, &RatePopUp::RateClose)})
                                 .Object();
  // Uses the same size and offset as the Continue button, so the two would cover each other if
  // both were active; code that shows one has to hide the other.
  prompt.rateBtn = &UiParts::MakeButton(engine, panel,
                                        {.name = "RateYesButton",
                                         .label = "Rate Now",
                                         .icon = UiIcon::Star,
                                         .size = kWideButton,
                                         .offset = {0.0f, -190.0f},
                                         .tone = ButtonTone::Go,
                                         .onClick = Clicked(prompt, &RatePopUp::RateYes)})
                        .Object();
  UiParts::MakeButton(engine, panel,
                      {.name = "RateCloseButton",
                       .icon = UiIcon::Close,
                       .anchor = UiParts::kTopRight,
                       .size = kCloseButton,
                       .offset = kCloseOffset,
                       .tone = ButtonTone::Back,
                       .onClick = Clicked(prompt, &RatePopUp::RateClose)});
  return popup;
}

// Builds the row from left to right and appends one mark per star to prompt.stars. The order
// matters: the mark of star n ends up at index n - 1, while StarClicked is given n itself, counted
// from 1.
void AdscriptPopups::BuildStars(Engine& engine, SceneObject& panel, RatePopUp& prompt) {
  for (int star = 1; star <= kStarCount; ++star) {
    const std::string name = "RateStar" + std::to_string(star);
    // The middle star is number (5 + 1) / 2 = 3, so star 1 lies at 120 * (1 - 3) = -240, star 3 at
    // 0 and star 5 at 240.
    const glm::vec2 offset{kStarGap * static_cast<float>(star - (kStarCount + 1) / 2), -10.0f};
    // The closure copies the star number, so each button keeps its own value after the loop
    // variable has moved on.
    Button& control = UiParts::MakeButton(engine, panel,
                                          {.name = name,
                                           .size = kStar,
                                           .offset = offset,
                                           .tone = ButtonTone::Picture,
                                           .onClick = {UiParts::ClickSound(), [ref = Ref<RatePopUp>(&prompt), star] {
                                                         if (RatePopUp* target = ref.Get()) target->StarClicked(star);
                                                       }}});
    // The control is a dim star; a shown mark, the same size over it, fills it in gold.
    Image& face = *control.Object().GetComponent<Image>();
    // Replaces the button's own face with the star outline; the shadow and the rounded corners are
    // zeroed below because they belong to a rectangular button and would show around the star
    // shape.
    face.sprite = UiIcons::EmptyStar();
    face.shadow = 0.0f;
    face.cornerRadius = 0.0f;
    // The mark is a child filling the star, and it is painted without taking presses, so a tap on
    // a filled star still belongs to the control under it.
    Image& mark = UiParts::Paint(UiParts::Fill(engine, control.Object(), name + "Mark"), UiStyle::kWhite, false);
    mark.sprite = UiIcons::Picture(UiIcon::Star);
    // The list holds the mark's object and not the button's, so hiding an entry empties the star
    // but leaves it there to be tapped.
    prompt.stars.emplace_back(&mark.Object());
  }
}

// Follows the rate prompt's pattern with two fixed answers, both visible together, so no button
// objects are handed to the component.
SceneObject& AdscriptPopups::BuildSharePrompt(Engine& engine, SceneObject& root) {
  SceneObject& popup = Popup(engine, root, "sharePopup");
  auto& prompt = *popup.AddComponent<SharePopUp>();
  prompt.Bg = &Backdrop(engine, popup, "Share");
  SceneObject& panel = PanelOf(engine, popup, "Share", {780.0f, 520.0f}, "Share the game");
  prompt.popup = &panel;
  prompt.shareDescription =
      &UiParts::Label(engine, panel, {.name = "ShareDescription", .size = kDescriptionBox, .offset = {0.0f, 70.0f}});
  prompt.shareDescription->minFontSize = kSmallestDescription;
  // The two buttons mirror each other about the centre: 300 wide at -170 and 170, their inner
  // edges fall at -20 and 20, a gap of 40 units.
  UiParts::MakeButton(engine, panel,
                      {.name = "ShareYesButton",
                       .label = "Share",
                       .icon = UiIcon::Share,
                       .size = kWideButton,
                       .offset = {-170.0f, -170.0f},
                       .tone = ButtonTone::Go,
                       .onClick = Clicked(prompt, &SharePopUp::ShareYes)});
  UiParts::MakeButton(engine, panel,
                      {.name = "ShareCloseButton",
                       .label = "Not Now",
                       .size = kWideButton,
                       .offset = {170.0f, -170.0f},
                       .tone = ButtonTone::Back,
                       .onClick = Clicked(prompt, &SharePopUp::ShareClose)});
  return popup;
}

// Fills two of the mediator's fields as well as building the pop-up: MoreGamesImg1 and
// MoreGamesImg2 point at the button faces afterwards, so they are unset until this has run.
SceneObject& AdscriptPopups::BuildMoreGamesPopup(Engine& engine, SceneObject& root, AdScript& ads) {
  SceneObject& popup = Popup(engine, root, "moreGamesPopup");
  // A full-screen rect, so the spring scales the whole pop-up about the screen's centre.
  popup.AddComponent<RectTransform>();
  auto& handler = *popup.AddComponent<MoreGamesPopUP>();
  // The result is not kept, as here the pop-up object itself is animated and the backdrop moves
  // with it.
  Backdrop(engine, popup, "MoreGames");
  SceneObject& panel = PanelOf(engine, popup, "MoreGames", {1020.0f, 600.0f}, "More Games");
  // Each row pairs a button with the address of the mediator field that will hold its image, so
  // one loop body can fill both fields. At 420 wide and centred on -235 and 235, the pictures
  // leave 50 units between them.
  for (const auto& [name, x, image] : {std::tuple{"MoreGamesBtn1", -235.0f, &ads.MoreGamesImg1},
                                       std::tuple{"MoreGamesBtn2", 235.0f, &ads.MoreGamesImg2}}) {
    // The button has no label because its face is the advertisement. That face is kept at its own
    // proportions, since a downloaded picture need not be square like the button.
    Button& picture = UiParts::MakeButton(engine, panel,
                                          {.name = name,
                                           .size = {420.0f, 420.0f},
                                           .offset = {x, -35.0f},
                                           .tone = ButtonTone::Picture,
                                           .onClick = PassesName(handler, name)});
    *image = picture.Object().GetComponent<Image>();
    (*image)->preserveAspect = true;
  }
  // The close button goes through the same OnButtonClick as the pictures, so the string passed has
  // to stay equal to what the handler compares; renaming the object alone does not change it.
  UiParts::MakeButton(engine, panel,
                      {.name = "CloseBtn",
                       .icon = UiIcon::Close,
                       .anchor = UiParts::kTopRight,
                       .size = kCloseButton,
                       .offset = kCloseOffset,
                       .tone = ButtonTone::Back,
                       .onClick = PassesName(handler, "CloseBtn")});
  return popup;
}

// Builds the page and stores the advert's image in ads.ExitAdImage, which the scene builder reads
// afterwards to paint a poster of the same size. That makes this call a precondition of that step.
SceneObject& AdscriptPopups::BuildExitPage(Engine& engine, SceneObject& root, AdScript& ads) {
  SceneObject& page = Popup(engine, root, "exitPopUp");
  auto& exit = *page.AddComponent<ExitPage>();
  Backdrop(engine, page, "Exit");
  SceneObject& panel = PanelOf(engine, page, "Exit", {1060.0f, 640.0f}, "Do you want to exit?");
  // The exit advertisement at its pictures' 5:3.
  Button& advert = UiParts::MakeButton(engine, panel,
                                       {.name = "ExitGameLink",
                                        .size = {560.0f, 336.0f},
                                        .offset = {0.0f, 30.0f},
                                        .tone = ButtonTone::Picture,
                                        .onClick = Clicked(exit, &ExitPage::ExitGameLink)});
  // The button's own face serves as the picture, so whatever is put there can be tapped at once.
  ads.ExitAdImage = advert.Object().GetComponent<Image>();
  // One row of the table describes one button; holding a pointer to the ExitPage method lets the
  // loop bind four different actions with the same code.
  struct Choice {
    const char* name;
    const char* label;
    ButtonTone tone;
    void (ExitPage::*operation)();
  };
  // The order of the rows is the order on screen, from left to right.
  const Choice choices[] = {{"Yes", "Yes", ButtonTone::Danger, &ExitPage::Yes},
                            {"No", "No", ButtonTone::Go, &ExitPage::No},
                            {"RateUs", "Rate Us", ButtonTone::Plain, &ExitPage::RateUs},
                            {"MoreGamesLink", "More Games", ButtonTone::Plain, &ExitPage::MoreGamesLink}};
  // Centre of the first button. Steps of 255 give -382.5, -127.5, 127.5 and 382.5, which is
  // symmetric about the panel's centre; a fifth row would need a new start and step, as the four
  // already take 1005 of the panel's 1060 units.
  float x = -382.5f;
  for (const Choice& choice : choices) {
    UiParts::MakeButton(engine, panel,
                        {.name = choice.name,
                         .label = choice.label,
                         .size = {240.0f, 76.0f},
                         .offset = {x, -240.0f},
                         .tone = choice.tone,
                         .onClick = Clicked(exit, choice.operation)});
    // 240 units of button and 15 of gap.
    x += 255.0f;
  }
  return page;
}

// Unlike the other prompts this one gets no corner close button, so the player has to choose one
// of the two answers. The component is given no references to the panel or backdrop.
SceneObject& AdscriptPopups::BuildPrivacyPrompt(Engine& engine, SceneObject& root) {
  SceneObject& prompt = Popup(engine, root, "privacyPopup");
  auto* policy = prompt.AddComponent<PrivacyPolicy>();
  Backdrop(engine, prompt, "Privacy");
  SceneObject& panel = PanelOf(engine, prompt, "Privacy", {900.0f, 500.0f}, "Privacy Policy");
  UiParts::Label(engine, panel,
                 {.name = "privacyText",
                  .text = "We keep your progress on this device. Ads and anonymous play statistics help us make more "
                          "games. Accept to play, or quit.",
                  .size = {780.0f, 160.0f},
                  .offset = {0.0f, 40.0f}});
  // Both click handlers copy this Ref, so neither holds a bare pointer to a component that may be
  // destroyed before the press.
  const Ref<PrivacyPolicy> ref(policy);
  UiParts::MakeButton(engine, panel,
                      {.name = "AcceptPrivacyButton",
                       .label = "Accept",
                       .size = kWideButton,
                       .offset = {-170.0f, -160.0f},
                       .tone = ButtonTone::Go,
                       .onClick = {UiParts::ClickSound(), [ref] {
                                     if (auto* p = ref.Get()) p->CloseMe();
                                   }}});
  UiParts::MakeButton(engine, panel,
                      {.name = "QuitPrivacyButton",
                       .label = "Quit",
                       .size = kWideButton,
                       .offset = {170.0f, -160.0f},
                       .tone = ButtonTone::Danger,
                       .onClick = {UiParts::ClickSound(), [ref] {
                                     if (auto* p = ref.Get()) p->CloseApp();
                                   }}});
  return prompt;
}
