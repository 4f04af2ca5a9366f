#pragma once
// The full-screen ad overlay over the game's UI, shared by the three networks: at most one ad covers
// the screen at a time. The renderer draws it and automation reports it; every ad put on screen in
// the run is remembered, oldest first.
#include "platform/ads/ShownAd.h"

#include <mutex>
#include <optional>
#include <vector>

class AdScreen {
public:
  // False, changing nothing, while another ad covers the screen.
  bool Begin(const ShownAd& ad);
  void End();

  std::optional<ShownAd> OnScreen() const;
  std::vector<ShownAd> Shown() const;

private:
  mutable std::mutex mutex_;
  std::optional<ShownAd> onScreen_;
  std::vector<ShownAd> shown_;
};
