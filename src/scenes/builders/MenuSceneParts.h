#pragma once
// What the menu scene's pages are built from: hidden full-screen pages, buttons with the press
// effect, coin displays, and the binding of a button to an operation of a menu component. Colours
// and sizes come from the house style.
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
  // Runs `operation` on `component` at a click, if the component still exists then.
  template <class T, class Base>
  static std::function<void()> Call(T& component, void (Base::*operation)());

  // A page filling the canvas, hidden until the page handler shows it. A background colour makes it
  // opaque and keeps presses from whatever lies behind; without one the scene shows through.
  static SceneObject& Page(Engine& engine, SceneObject& canvas, const std::string& name);
  static SceneObject& OpaquePage(Engine& engine, SceneObject& canvas, const std::string& name);
  // The back button of a page, in its top-left corner.
  static Button& BackButton(Engine& engine, SceneObject& page, const std::string& name, std::function<void()> onClick);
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
