#pragma once
// The game's house style, in one place: every screen takes its colours, shapes, text sizes and faces
// from here, so the pages read as one bright, rounded game. Panels and buttons are rounded, with a
// face that runs from a lighter top into a deeper bottom and a soft shadow below; titles and button
// labels are set in the bold rounded display face, running text in the text face; text that sits on
// the 3D scene has a dark outline and a shadow.
#include "platform/ui/Text.h"

#include <glm/glm.hpp>

class Image;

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

// What a panel is; the style gives each its colours and shape.
enum class PanelTone {
  Popup,  // a prompt's or a page's card, opaque
  Plate,  // a small plate under a value (coins, price), on a page or on the scene
  Glass,  // a dark see-through plate over the race
};

// What a text is for; the style gives each its size and face.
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
  static constexpr glm::vec4 kGold{1.0f, 0.8f, 0.18f, 1.0f};
  static constexpr glm::vec4 kWhite{1.0f};
  // The outline and shadow of text, and the ink of text on light ground.
  static constexpr glm::vec4 kInk{0.1f, 0.08f, 0.2f, 1.0f};
  // Behind a popup: the page below shows through, dimmed.
  static constexpr glm::vec4 kBackdrop{0.05f, 0.07f, 0.16f, 0.8f};
  static constexpr glm::vec4 kDim{0.02f, 0.03f, 0.1f, 0.55f};
  // Text that says less than the rest (hints, locks).
  static constexpr glm::vec4 kMuted{0.72f, 0.76f, 0.9f, 1.0f};

  // Paints `image` as a button of the tone; its colour is the face's bottom colour.
  static void Button(Image& image, ButtonTone tone, glm::vec2 size);
  static void Panel(Image& image, PanelTone tone);
  // A full page behind the menus' pages: a bright sky from top to bottom.
  static void Page(Image& image);
  // The colour a button of the tone shows (its face's bottom), for code that tints by hand.
  static glm::vec4 ButtonColour(ButtonTone tone);

  static void Style(Text& text, TextRole role);
  // Outline and shadow for text that sits on the 3D scene or a picture.
  static void OverScene(Text& text);
  static int FontSize(TextRole role);
  // A button's label follows the button's height, so small corner buttons keep readable text, up to a
  // size that tall buttons share.
  static int ButtonLabelSize(glm::vec2 buttonSize);
  // The side of an icon on a button of this size.
  static float IconSize(glm::vec2 buttonSize, bool withLabel);
};
