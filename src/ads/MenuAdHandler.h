#pragma once
// The menu advertisement panel shown once after start-up: a tap on its picture opens the remote
// configuration's link and closes the panel.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class MenuAdHandler : public Component {
public:
  static inline Ref<MenuAdHandler> _instance;

  void OnCreate() override;

  void MenuAdImageClick();
  void CloseMenuAd();
};
