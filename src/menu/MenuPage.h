#pragma once
// The main menu page: the coin balance and the family chooser popup. Once the player has been
// further (a showroom opened in this scene, or a race played in this run) the menu opens straight
// on the chooser.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SceneObject;
class Text;

class MenuPage : public Component {
public:
  static inline Ref<MenuPage> _instance;

  Ref<Text> coinsText;
  Ref<SceneObject> animalTypes;

  void OpenAnimalTypes();
  void VectorOne();
  void CloseAnimalTypePopup();
  void UpdateCoinText();

  void OnCreate() override;
  void OnActivate() override;
};
