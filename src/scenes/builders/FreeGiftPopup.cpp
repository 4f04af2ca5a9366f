/*
 * Fills the mediator's free-gift object with a backdrop, a panel of gift buttons and the
 * GiftHandler that answers them. The buttons share one route: a press plays the click sound and
 * passes the button's name to GiftHandler::Gifts, so the names act as commands as well as labels
 * for scripts. The handler gets the captions, and the buttons of the one-time gifts, to update
 * later. It also gets the panel, which is built below the screen.
 */
#include "scenes/builders/FreeGiftPopup.h"

#include "menu/GiftHandler.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/builders/AdscriptPopups.h"
#include "scenes/builders/UiParts.h"

#include <functional>
#include <string>

namespace {
// The reference canvas is this tall: a panel this far down is wholly below the screen.
constexpr float kBelowScreen = 720.0f;
constexpr glm::vec2 kPanelSize{900.0f, 600.0f};
constexpr glm::vec2 kGiftSize{780.0f, 78.0f};
const glm::vec4 kTick{0.15f, 0.65f, 0.25f, 1.0f};

// A button of the popup: it passes its name to the handler.
Button& GiftButton(Engine& engine, SceneObject& panel, UiParts::ButtonOptions options, GiftHandler& gifts) {
  // The name is copied into the closure before the options are moved into MakeButton. Any onClick
  // the caller had set is overwritten.
  options.onClick = {UiParts::ClickSound(), [name = options.name, ref = Ref<GiftHandler>(&gifts)] {
                       if (auto* handler = ref.Get()) handler->Gifts(name);
                     }};
  return UiParts::MakeButton(engine, panel, std::move(options));
}

// A gift button whose caption the handler writes; returns the caption.
Text& Gift(Engine& engine, SceneObject& panel, const std::string& name, float y, ButtonTone tone, GiftHandler& gifts) {
  // No label is given, yet the caption must exist for the handler to write to: the return below
  // relies on MakeButton placing a Text as the button's first child.
  Button& button =
      GiftButton(engine, panel, {.name = name, .size = kGiftSize, .offset = {0.0f, y}, .tone = tone}, gifts);
  return *button.Object().Child(0)->GetComponent<Text>();
}

// A one-time gift: its done marker, a tick badge shown once the gift is taken, goes first among the
// button's children, ahead of the caption.
Text& SocialGift(Engine& engine, SceneObject& panel, const std::string& name, float y, ButtonTone tone,
                 GiftHandler& gifts, Ref<Button>& button) {
  // The caption is the way back to the button: its parent is the gift button, whose Button is
  // stored through the reference parameter.
  Text& caption = Gift(engine, panel, name, y, tone, gifts);
  SceneObject& gift = *caption.Object().Parent();
  button = gift.GetComponent<Button>();
  // Parked on the panel for a moment, so the marker created next becomes child 0; putting the
  // caption back below makes it child 1. Without this the caption would stay first.
  caption.Object().SetParent(&panel, false);
  SceneObject& done =
      UiParts::Rect(engine, gift, name + "Done",
                    {.anchor = UiParts::kRight, .size = {60.0f, 60.0f}, .offset = {-42.0f, 0.0f}}, false);
  Image& badge = UiParts::Paint(done, UiStyle::kWhite, false);
  // Half of the 60-unit side, which turns the square into a circle.
  badge.cornerRadius = 30.0f;
  UiParts::Write(UiParts::Fill(engine, done, name + "Tick"), "\u2713", TextRole::Heading, kTick).font =
      FontFamily::Text;
  caption.Object().SetParent(&gift, false);
  return caption;
}
}  // namespace

void BuildFreeGiftPopup(Engine& engine, SceneObject& popupObject) {
  auto* gifts = popupObject.AddComponent<GiftHandler>();
  UiParts::Paint(UiParts::Fill(engine, popupObject, "FreeGiftBg"), UiStyle::kBackdrop, true);
  // Centred 720 units below the screen's centre and 600 tall, the panel has its top edge at -420,
  // under the screen's bottom edge at -360.
  SceneObject& panel =
      UiParts::Rect(engine, popupObject, "FreeGiftPanel", {.size = kPanelSize, .offset = {0.0f, -kBelowScreen}});
  UiParts::Panel(panel, PanelTone::Popup, true);
  gifts->popup = &panel;
  UiParts::Label(engine, panel,
                 {.name = "FreeGiftTitle",
                  .text = "Free Gifts",
                  .role = TextRole::Heading,
                  .anchor = UiParts::kTop,
                  .size = {600.0f, 70.0f},
                  .offset = {0.0f, -50.0f},
                  .colour = UiStyle::kGold});
  // The four gift rows lie 95 units apart, from 160 down to -125; at 78 tall they leave 17 units
  // between them. These three also hand over their Button.
  gifts->likeText = &SocialGift(engine, panel, "Like", 160.0f, ButtonTone::Plain, *gifts, gifts->fbLike);
  gifts->subscribeText = &SocialGift(engine, panel, "Subscribe", 65.0f, ButtonTone::Danger, *gifts, gifts->Subscribe);
  gifts->shareText = &SocialGift(engine, panel, "Share", -30.0f, ButtonTone::Go, *gifts, gifts->share);
  // Made with Gift and not SocialGift, so it has no done marker: watching a video is not a
  // one-time gift.
  gifts->videoText = &Gift(engine, panel, "WatchVideo", -125.0f, ButtonTone::Spend, *gifts);
  GiftButton(engine, panel,
             {.name = "ShareMenu",
              .label = "Share with friends",
              .icon = UiIcon::Share,
              .size = {380.0f, 70.0f},
              .offset = {0.0f, -225.0f}},
             *gifts);
  GiftButton(engine, panel,
             {.name = "CloseBtn",
              .icon = UiIcon::Close,
              .anchor = UiParts::kTopRight,
              .size = {70.0f, 70.0f},
              .offset = {-45.0f, -45.0f},
              .tone = ButtonTone::Back},
             *gifts);
}
