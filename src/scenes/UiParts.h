#pragma once
// Small builders for the game's screens: rects placed in their parent, coloured panels, labels
// and buttons on the 1280 × 720 reference canvas. Names are the object names scripts click.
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
  static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
  static constexpr glm::vec2 kTopRight{1.0f, 1.0f};

  // A rect of `size` layout units with its centre `offset` from the point `anchor` of the parent.
  // Made inactive when asked, so components added to it wait for its activation.
  static SceneObject& Rect(Engine& engine, SceneObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f), bool active = true);
  // An object filling its parent's rect.
  static SceneObject& Fill(Engine& engine, SceneObject& parent, const std::string& name, bool active = true);

  // A plain colour on the object. `takesPresses` makes it a hit area that keeps presses from what lies
  // behind it; decoration lets presses through.
  static Image& Paint(SceneObject& object, const glm::vec4& colour, bool takesPresses);
  // A text filling `object`'s rect; it never takes presses.
  static Text& Write(SceneObject& object, const std::string& text, int fontSize, const glm::vec4& colour);
  // A text in its own rect.
  static Text& Label(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
                     int fontSize, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                     const glm::vec4& colour = glm::vec4(1.0f));
  // The font size of a button's label: it follows the button's height, so small corner buttons keep
  // readable text, up to a size that tall buttons share.
  static int LabelSize(glm::vec2 buttonSize);
  // A full-screen loading overlay (LoadingAnimation: a turning spinner over a cycling "Loading"),
  // hidden until shown. Every loading screen of the game looks the same.
  static SceneObject& LoadingOverlay(Engine& engine, SceneObject& parent, const std::string& name);
  // The click every button of the race scene plays before it acts.
  static std::function<void()> ClickSound();
  // A coloured button with a centred label that punches when pressed; `onClick` runs in order at each
  // click.
  static Button& MakeButton(Engine& engine, SceneObject& parent, const std::string& name, const std::string& label,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const glm::vec4& colour,
                            std::vector<std::function<void()>> onClick);
};
