#pragma once
// The game's house style: every screen takes its colours, text sizes and button tones from here, so
// the pages read as one game.
#include <glm/glm.hpp>

// What a button is for; the style gives each its colours.
enum class ButtonTone {
  Go,       // the way forward: play, select, continue
  Plain,    // everything else a page offers
  Back,     // back, close, not now
  Spend,    // spending or earning coins
  Danger,   // quit, give up
  Hud,      // over the race: a dark glass that lets the track show
  Picture,  // a picture that is itself the button (advertisements, the sound switch)
  Quiet,    // a choice among many, waiting to be chosen (the rating stars)
};

// What a text is for; the style gives each its size.
enum class TextRole {
  Countdown,  // the race's countdown digits
  Display,    // a page's one big word ("Paused")
  Title,      // a page's title
  Heading,    // a popup's title, a result
  Lead,       // a sentence the page is about
  Body,       // running text and values
  Caption,    // the name beside a value
  Small,      // hints and bar captions
  Tiny,       // a word on a small button
};

class UiStyle {
public:
  static constexpr glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1.0f};
  static constexpr glm::vec4 kWhite{1.0f};
  static constexpr glm::vec4 kPanel{0.1f, 0.12f, 0.2f, 0.92f};
  // The same, for panels that must hide what lies behind them.
  static constexpr glm::vec4 kOpaquePanel{0.1f, 0.12f, 0.2f, 1.0f};
  static constexpr glm::vec4 kPageBackground{0.12f, 0.2f, 0.32f, 1.0f};
  // Behind a popup: the page below shows through, dimmed.
  static constexpr glm::vec4 kBackdrop{0.05f, 0.07f, 0.12f, 0.92f};
  static constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
  // Text that says less than the rest (hints, locks).
  static constexpr glm::vec4 kMuted{0.56f, 0.58f, 0.66f, 1.0f};

  static glm::vec4 ButtonColour(ButtonTone tone);
  static int FontSize(TextRole role);
  // A button's label follows the button's height, so small corner buttons keep readable text, up to a
  // size that tall buttons share.
  static int ButtonLabelSize(glm::vec2 buttonSize);
};
