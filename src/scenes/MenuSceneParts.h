#pragma once
// What the menu scene's pages are built from: hidden full-screen pages, buttons with the press
// effect, coin displays, and the binding of a button to an operation of a menu component. Colours
// and sizes the pages share are here so the pages read as one screen.
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class Button;
class Engine;
class SceneObject;
class Text;

class MenuSceneParts {
public:
  static constexpr glm::vec4 kGo{0.15f, 0.6f, 0.25f, 1.0f};
  static constexpr glm::vec4 kPlain{0.15f, 0.4f, 0.8f, 1.0f};
  static constexpr glm::vec4 kBack{0.45f, 0.45f, 0.5f, 1.0f};
  static constexpr glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1.0f};
  // Spending coins: an amber deep enough for a white label.
  static constexpr glm::vec4 kSpend{0.85f, 0.42f, 0.08f, 1.0f};
  static constexpr glm::vec4 kPanel{0.1f, 0.12f, 0.2f, 0.92f};
  // The same, for panels that must hide what lies behind them.
  static constexpr glm::vec4 kOpaquePanel{0.1f, 0.12f, 0.2f, 1.0f};
  static constexpr glm::vec4 kPageBackground{0.12f, 0.2f, 0.32f, 1.0f};

  // Runs `operation` on `component` at a click, if the component still exists then.
  template <class T, class Base>
  static std::function<void()> Call(T& component, void (Base::*operation)());

  // A page filling the canvas, hidden until the page handler shows it. A background colour makes it
  // opaque and keeps presses from whatever lies behind; without one the scene shows through.
  static SceneObject& Page(Engine& engine, SceneObject& canvas, const std::string& name);
  static SceneObject& OpaquePage(Engine& engine, SceneObject& canvas, const std::string& name);
  // A coloured button with a centred label that punches its scale when pressed.
  static Button& MakeButton(Engine& engine, SceneObject& parent, const std::string& name, const std::string& label,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const glm::vec4& colour,
                            std::vector<std::function<void()>> onClick);
  // The back button of a page, in its top-left corner.
  static Button& BackButton(Engine& engine, SceneObject& page, const std::string& name,
                            std::function<void()> onClick);
  // The page's title along its top edge.
  static Text& Title(Engine& engine, SceneObject& page, const std::string& name, const std::string& title);
  // The coin balance in the page's top-right corner; the returned text is the one its page refreshes.
  static Text& CoinDisplay(Engine& engine, SceneObject& page, const std::string& name);
};

template <class T, class Base>
std::function<void()> MenuSceneParts::Call(T& component, void (Base::*operation)()) {
  return [ref = Ref<T>(&component), operation] {
    if (T* target = ref.Get()) (target->*operation)();
  };
}
