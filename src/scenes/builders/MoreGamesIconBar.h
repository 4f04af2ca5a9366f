#pragma once
// The more-games icon bar of a menu page (MoreGamesIcon), in the page's bottom-left corner:
//
//   <name>               MoreGamesIcon; hidden when the configuration switches the icons off
//   ├─ <name>Caption     "More Games"
//   ├─ MoreGamesIcon1    the first icon picture, opening its link
//   └─ MoreGamesIcon2    the second
//
// The bar takes the icon pictures when it is created, that is the first time its page is shown.
#include <string>

class Engine;
class MoreGamesIcon;
class SceneObject;

class MoreGamesIconBar {
public:
  static MoreGamesIcon& Build(Engine& engine, SceneObject& page, const std::string& name);
};
