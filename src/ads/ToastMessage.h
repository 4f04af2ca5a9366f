#pragma once
// The toast facility of the mediator: stores the text on the main thread and hands the toast to the
// device's user-interface side, which shows it for the short duration.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

class ToastMessage : public Component {
public:
  static inline Ref<ToastMessage> instance;

  void OnCreate() override;

  void showToastOnUiThread(const std::string& toastString);
  void showToast();

private:
  std::string toastText_;
};
