#pragma once
// The device's share sheet. On the desktop there is no sheet of apps to choose from: the shared text
// goes to the clipboard (in a real desktop session only, see DesktopSession) and a toast says so. Every
// request of the run is kept for the dump. Main thread only.
#include "platform/object/FrameSystem.h"
#include "platform/os/Intent.h"

#include <vector>

class Engine;

class ShareSheet final : public FrameSystem {
public:
  FramePlace Place() const override { return FramePlace::service; }
  static constexpr const char* kCopiedToast = "Copied to the clipboard: paste it anywhere to share";

  explicit ShareSheet(Engine& engine) : engine_(engine) {}
  static ShareSheet& Of(Engine& engine);

  void StartActivity(const Intent& intent);
  const std::vector<Intent>& Started() const { return started_; }

private:
  Engine& engine_;
  std::vector<Intent> started_;
};
