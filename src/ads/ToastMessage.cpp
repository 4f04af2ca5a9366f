#include "ads/ToastMessage.h"

#include "platform/object/Engine.h"
#include "platform/os/Toasts.h"

#include <spdlog/spdlog.h>

void ToastMessage::OnCreate() { instance = this; }

void ToastMessage::showToastOnUiThread(const std::string& toastString) {
  toastText_ = toastString;
  // The device shows toasts between frames: the toast appears in the next frame.
  GetEngine().Dispatcher().Post([self = Ref<ToastMessage>(this)] {
    if (auto* toast = self.Get()) toast->showToast();
  });
}

void ToastMessage::showToast() { Toasts::Of(GetEngine()).Show(toastText_); }
