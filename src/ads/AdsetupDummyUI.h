#pragma once
// A development page that plays the game's page events into the mediator without the game: one
// button per page, each closing the others and reporting its page with `levelnum`.
#include "ads/AdScript.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Canvas;
class SceneObject;

class AdsetupDummyUI : public Component {
public:
  Ref<Canvas> AdsCanvas;
  Ref<SceneObject> menu;
  Ref<SceneObject> upgrade;
  Ref<SceneObject> levelselection;
  Ref<SceneObject> ingame;
  Ref<SceneObject> levelcomplete;
  Ref<SceneObject> levelfail;
  int levelnum = 0;

  void CloseAllPages();
  void OpenMenuPage();
  void OpenUpgradePage();
  void OpenLevelSelectionPage();
  void OpenInGame();
  void ShowLevelCompletePage();
  void ShowLevelFailPage();
  void RateClicked();

private:
  void Open(const Ref<SceneObject>& page, AdScript::myPage event);
};
