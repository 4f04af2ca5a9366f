/*
 * Builds the free gift popup's widgets and wires them to a GiftHandler on the popup object.
 * Buttons report a press by passing their object name to the handler's Gifts method, so the names
 * are part of the contract between the two. In return the handler receives the panel, the captions
 * it writes and the buttons of the one-time gifts. The handler must therefore exist before the
 * first button is made.
 */
#include "scenes/FreeGiftPopup.h"

#include "menu/GiftHandler.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/AdscriptPopups.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiParts.h"

#include <functional>
#include <string>

namespace {
// The reference canvas is this tall: a panel this far down is wholly below the screen.
constexpr float kBelowScreen = 720.0f;
constexpr glm::vec2 kPanelSize{900.0f, 600.0f};
constexpr glm::vec2 kGiftSize{780.0f, 78.0f};
// Anchor at the middle of the right edge, used for the done marker.
constexpr glm::vec2 kRightMiddle{1.0f, 0.5f};
const glm::vec4 kPanel{0.12f, 0.15f, 0.25f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kTick{0.15f, 0.65f, 0.25f, 1.0f};
const glm::vec4 kLike{0.23f, 0.35f, 0.6f, 1.0f};
const glm::vec4 kSubscribe{0.8f, 0.15f, 0.15f, 1.0f};
const glm::vec4 kShare{0.2f, 0.55f, 0.35f, 1.0f};
const glm::vec4 kVideo = MenuSceneParts::kSpend;
const glm::vec4 kShareMenu{0.3f, 0.45f, 0.75f, 1.0f};
const glm::vec4 kClose{0.75f, 0.2f, 0.2f, 1.0f};

// A button of the popup: it passes its name to the handler.
Button& GiftButton(Engine& engine, SceneObject& panel, const std::string& name, const std::string& label,
                   glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const glm::vec4& colour, GiftHandler& gifts) {
  // The callback holds its own copy of the name and a Ref to the handler, which it checks on each
  // press, so a press after the handler is gone does nothing.
  return UiParts::MakeButton(engine, panel, name, label, anchor, size, offset, colour,
                             {UiParts::ClickSound(), [name, ref = Ref<GiftHandler>(&gifts)] {
                               if (auto* handler = ref.Get()) handler->Gifts(name);
                             }});
}

// A gift button whose caption the handler writes; returns the caption.
Text& Gift(Engine& engine, SceneObject& panel, const std::string& name, float y, const glm::vec4& colour,
           GiftHandler& gifts) {
  // Relies on MakeButton putting the caption in as the button's first child; the lookup is not
  // checked for null.
  Button& button = GiftButton(engine, panel, name, "", UiParts::kCentre, kGiftSize, {0.0f, y}, colour, gifts);
  return *button.Object().Child(0)->GetComponent<Text>();
}

// A one-time gift: its done marker, a tick badge shown once the gift is taken, goes first among the
// button's children, ahead of the caption.
Text& SocialGift(Engine& engine, SceneObject& panel, const std::string& name, float y, const glm::vec4& colour,
                 GiftHandler& gifts, Ref<Button>& button) {
  Text& caption = Gift(engine, panel, name, y, colour, gifts);
  SceneObject& gift = *caption.Object().Parent();
  button = gift.GetComponent<Button>();
  // Parks the caption on the panel so that the done marker becomes child 0; putting it back
  // afterwards makes it child 1. Creating the marker without this step would leave the caption
  // first.
  caption.Object().SetParent(&panel, false);
  SceneObject& done = UiParts::Rect(engine, gift, name + "Done", kRightMiddle, {60.0f, 60.0f}, {-42.0f, 0.0f}, false);
  UiParts::Paint(done, kWhite, false);
  UiParts::Write(UiParts::Fill(engine, done, name + "Tick"), "\u2713", 44, kTick);
  caption.Object().SetParent(&gift, false);
  return caption;
}
}  // namespace

void BuildFreeGiftPopup(Engine& engine, SceneObject& popupObject) {
  auto* gifts = popupObject.AddComponent<GiftHandler>();
  UiParts::Paint(UiParts::Fill(engine, popupObject, "FreeGiftBg"), AdscriptPopups::kBackdrop, true);
  // Centred 720 below the middle, the 600 high panel has its top edge at -420, which is 60 under
  // the screen's lower edge at -360.
  SceneObject& panel =
      UiParts::Rect(engine, popupObject, "FreeGiftPanel", UiParts::kCentre, kPanelSize, {0.0f, -kBelowScreen});
  UiParts::Paint(panel, kPanel, true);
  gifts->popup = &panel;
  UiParts::Label(engine, panel, "FreeGiftTitle", "Free Gifts", 44, UiParts::kTop, {600.0f, 70.0f}, {0.0f, -50.0f},
                 kGold);
  // The four gift rows are 95 apart and 78 high, leaving gaps of 17. Each social call also fills
  // the handler's reference to its button.
  gifts->likeText = &SocialGift(engine, panel, "Like", 160.0f, kLike, *gifts, gifts->fbLike);
  gifts->subscribeText = &SocialGift(engine, panel, "Subscribe", 65.0f, kSubscribe, *gifts, gifts->Subscribe);
  gifts->shareText = &SocialGift(engine, panel, "Share", -30.0f, kShare, *gifts, gifts->share);
  // Made with plain Gift, so it has no done marker and no button reference is stored.
  gifts->videoText = &Gift(engine, panel, "WatchVideo", -125.0f, kVideo, *gifts);
  // Has a fixed caption, so the handler gets no text to write.
  GiftButton(engine, panel, "ShareMenu", "Share with friends", UiParts::kCentre, {380.0f, 70.0f}, {0.0f, -225.0f},
             kShareMenu, *gifts);
  // Closing goes through Gifts as well, under the name "CloseBtn".
  GiftButton(engine, panel, "CloseBtn", "X", UiParts::kTopRight, {70.0f, 70.0f}, {-45.0f, -45.0f}, kClose, *gifts);
}
