#pragma once
// A page's more-games icon bar: two icon buttons showing the configuration's icon pictures and opening
// their links. The bar takes the pictures when it is created, so a bar made before they arrived shows
// none; with the icons switched off in the configuration it hides itself.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

class Image;

class MoreGamesIcon : public Component {
public:
  // The bar created most recently.
  static inline Ref<MoreGamesIcon> instance;

  Ref<Image> mgIconImg_1;
  Ref<Image> mgIconImg_2;

  void OnCreate() override;

  // The icon buttons pass their object names, "MoreGamesIcon1" and "MoreGamesIcon2".
  void OnButtonClick(const std::string& BtnName);
};
