#pragma once
// The full-screen ad overlay over the game's UI, shared by the three networks: at most one ad covers
// the screen at a time. The renderer draws it and automation reports it; every ad put on screen in
// the run is remembered, oldest first.
#include "platform/ads/ShownAd.h"

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class AdScreen {
public:
  // Told when an ad comes on screen (true) and when it goes (false), on the thread that made the
  // change, after the change. Set before the networks run.
  using CoverListener = std::function<void(bool covered)>;
  void SetCoverListener(CoverListener listener) { coverListener_ = std::move(listener); }

  // False, changing nothing, while another ad covers the screen.
  bool Begin(const ShownAd& ad);
  void End();

  std::optional<ShownAd> OnScreen() const;
  std::vector<ShownAd> Shown() const;

private:
  void Tell(bool covered) const;

  mutable std::mutex mutex_;
  std::optional<ShownAd> onScreen_;
  std::vector<ShownAd> shown_;
  CoverListener coverListener_;
};
