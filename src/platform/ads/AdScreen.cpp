/*
 * Admits one ad at a time under the lock and calls the listener after releasing it, so a listener
 * may query the screen without deadlock.
 */
#include "platform/ads/AdScreen.h"

bool AdScreen::Begin(const ShownAd& ad) {
  {
    std::lock_guard lock(mutex_);
    if (onScreen_) return false;
    onScreen_ = ad;
    shown_.push_back(ad);
  }
  Tell(true);
  return true;
}

void AdScreen::End() {
  {
    std::lock_guard lock(mutex_);
    // Ending with nothing on screen tells the listener nothing.
    if (!onScreen_) return;
    onScreen_.reset();
  }
  Tell(false);
}

std::optional<ShownAd> AdScreen::OnScreen() const {
  std::lock_guard lock(mutex_);
  return onScreen_;
}

std::vector<ShownAd> AdScreen::Shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

void AdScreen::Tell(bool covered) const {
  if (coverListener_) coverListener_(covered);
}
