#pragma once
// What the menu scene's pages do alike to their parts: show or hide a part that may be missing from
// the layout, write the coin balance into a coin display, play the scene's button sounds, and say with
// a toast why a tap did nothing.
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

#include <string>
#include <type_traits>

class Engine;
class Text;

class MenuUi {
public:
  // A page object, or the object of a component (a button, an image).
  template <class T>
  static void Show(const Ref<T>& part, bool shown);
  // "totalCoins" as decimal text.
  static void ShowCoins(const Ref<Text>& coinsText);
  // `who` names the page in the log line when the scene has no sound manager.
  static void PlayClick(const char* who);
  static void PlayRotate(const char* who);
  static void SayWhy(Engine& engine, const std::string& why);
  // What the taps that need the network say without it.
  static constexpr const char* kNoConnection = "No connection";
};

template <class T>
void MenuUi::Show(const Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, SceneObject>)
    part->SetActive(shown);
  else
    part->Object().SetActive(shown);
}
