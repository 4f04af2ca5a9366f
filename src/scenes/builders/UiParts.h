#pragma once
// Small builders for the game's screens: rects placed in their parent, coloured panels, labels
// and buttons on the 1280 × 720 reference canvas, in the house style. Names are the object names
// scripts click. Builders take their placement by named fields:
//
//   UiParts::MakeButton(engine, page, {.name = "PlayButton", .label = "Play", .size = {340, 78},
//                                      .offset = {0, 190}, .tone = ButtonTone::Go, .onClick = {...}});
#include "scenes/art/UiIcons.h"
#include "scenes/builders/UiStyle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class Button;
class Engine;
class Image;
class SceneObject;
class Text;

class UiParts {
public:
  // A point of the parent's rect as fractions: (0,0) its bottom-left corner, (1,1) its top-right.
  static constexpr glm::vec2 kCentre{0.5f, 0.5f};
  static constexpr glm::vec2 kTop{0.5f, 1.0f};
  static constexpr glm::vec2 kBottom{0.5f, 0.0f};
  static constexpr glm::vec2 kLeft{0.0f, 0.5f};
  static constexpr glm::vec2 kRight{1.0f, 0.5f};
  static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
  static constexpr glm::vec2 kTopRight{1.0f, 1.0f};
  static constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};

  // A rect of `size` layout units with its centre `offset` from the point `anchor` of the parent.
  struct Place {
    glm::vec2 anchor = kCentre;
    glm::vec2 size{0.0f};
    glm::vec2 offset{0.0f};
  };

  struct LabelOptions {
    std::string name{};
    std::string text{};
    TextRole role = TextRole::Body;
    glm::vec2 anchor = kCentre;
    glm::vec2 size{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec4 colour = UiStyle::kWhite;
    // Over the 3D scene or a picture: outlined and shadowed.
    bool overScene = false;
  };

  struct ButtonOptions {
    std::string name{};
    std::string label{};
    // Beside the label (left of it), or alone in the middle of a button without one.
    UiIcon icon = UiIcon::None;
    glm::vec2 anchor = kCentre;
    glm::vec2 size{300.0f, 80.0f};
    glm::vec2 offset{0.0f};
    ButtonTone tone = ButtonTone::Plain;
    // Run in order at each click.
    std::vector<std::function<void()>> onClick{};
  };

  // Made inactive when asked, so components added to it wait for its activation.
  static SceneObject& Rect(Engine& engine, SceneObject& parent, const std::string& name, const Place& place,
                           bool active = true);
  // An object filling its parent's rect.
  static SceneObject& Fill(Engine& engine, SceneObject& parent, const std::string& name, bool active = true);

  // A plain colour on the object. `takesPresses` makes it a hit area that keeps presses from what lies
  // behind it; decoration lets presses through.
  static Image& Paint(SceneObject& object, const glm::vec4& colour, bool takesPresses);
  // A panel of the house style on the object.
  static Image& Panel(SceneObject& object, PanelTone tone, bool takesPresses);
  // A full page's sky on the object; it keeps presses from what lies behind.
  static Image& PageBackground(SceneObject& object);
  // An icon filling a square of `side` layout units at `offset` from the parent's centre; it never
  // takes presses.
  static Image& Icon(Engine& engine, SceneObject& parent, const std::string& name, UiIcon icon, float side,
                     glm::vec2 offset = glm::vec2(0.0f));
  // A text filling `object`'s rect; it never takes presses.
  static Text& Write(SceneObject& object, const std::string& text, TextRole role,
                     const glm::vec4& colour = UiStyle::kWhite);
  // A text in its own rect.
  static Text& Label(Engine& engine, SceneObject& parent, const LabelOptions& options);
  // A full-screen loading overlay (LoadingAnimation: a turning spinner over a cycling "Loading"),
  // hidden until shown. Every loading screen of the game looks the same.
  static SceneObject& LoadingOverlay(Engine& engine, SceneObject& parent, const std::string& name);
  // The click every button of the race scene plays before it acts.
  static std::function<void()> ClickSound();
  // A button in the house style: its label (its first child, "<name>Label"), and its icon
  // ("<name>Icon") after it; it shows itself pressed while held.
  static Button& MakeButton(Engine& engine, SceneObject& parent, ButtonOptions options);
};
