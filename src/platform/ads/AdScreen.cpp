#include "platform/ads/AdScreen.h"

bool AdScreen::Begin(const ShownAd& ad) {
  std::lock_guard lock(mutex_);
  if (onScreen_) return false;
  onScreen_ = ad;
  shown_.push_back(ad);
  return true;
}

void AdScreen::End() {
  std::lock_guard lock(mutex_);
  onScreen_.reset();
}

std::optional<ShownAd> AdScreen::OnScreen() const {
  std::lock_guard lock(mutex_);
  return onScreen_;
}

std::vector<ShownAd> AdScreen::Shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}
