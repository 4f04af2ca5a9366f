#pragma once
// The prompts and pages of the ad mediator's persistent UI, each hidden until the mediator opens it:
// a backdrop over the whole screen and a centred panel. Names are the object names scripts click.
//
//   ratePopup         RatePopUp
//   ├─ RateBg         the backdrop that fades in
//   └─ RatePanel      scales in: RateTitle, RateDescription, RateStar1…RateStar5 (each with its mark
//                     RateStarNMark), RateHint, TapToContinueButton and RateYesButton in one place
//                     (one shown at a time), RateCloseButton
//   sharePopup        SharePopUp
//   ├─ ShareBg
//   └─ SharePanel     ShareTitle, ShareDescription, ShareYesButton, ShareCloseButton
//   moreGamesPopup    MoreGamesPopUP (springs in as a whole)
//   ├─ MoreGamesBg
//   └─ MoreGamesPanel MoreGamesTitle, MoreGamesBtn1 and MoreGamesBtn2 (the mediator's MoreGamesImg1
//                     and MoreGamesImg2), CloseBtn
//   privacyPopup      PrivacyPolicy
//   ├─ PrivacyBg
//   └─ PrivacyPanel   PrivacyTitle, privacyText, AcceptPrivacyButton, QuitPrivacyButton
//   exitPopUp         ExitPage
//   ├─ ExitBg
//   └─ ExitPanel      ExitTitle, ExitGameLink (the mediator's ExitAdImage), Yes, No, RateUs,
//                     MoreGamesLink
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

class AdScript;
class Engine;
class Image;
class RatePopUp;
class SceneObject;

class AdscriptPopups {
public:
  // A plain picture of one colour: a stand-in until a downloaded one arrives, or a translucent backdrop.
  static std::shared_ptr<const Sprite> Plain(glm::vec4 colour);

  static SceneObject& BuildRatePrompt(Engine& engine, SceneObject& root);
  static SceneObject& BuildSharePrompt(Engine& engine, SceneObject& root);
  // Its only two answers are accept and quit.
  static SceneObject& BuildPrivacyPrompt(Engine& engine, SceneObject& root);
  // These two also give the mediator the image elements their downloaded pictures go to.
  static SceneObject& BuildMoreGamesPopup(Engine& engine, SceneObject& root, AdScript& ads);
  static SceneObject& BuildExitPage(Engine& engine, SceneObject& root, AdScript& ads);

private:
  // The full-screen backdrop `prefix`Bg that dims the scene behind and keeps presses from it.
  static Image& Backdrop(Engine& engine, SceneObject& popup, const std::string& prefix);
  // The centred panel `prefix`Panel with its title `prefix`Title along the top.
  static SceneObject& PanelOf(Engine& engine, SceneObject& popup, const std::string& prefix, glm::vec2 size,
                              const std::string& title);
  static void BuildStars(Engine& engine, SceneObject& panel, RatePopUp& prompt);
};
