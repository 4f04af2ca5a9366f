#pragma once
// The icons the house style sets beside button labels, drawn in code once a process and shared.
// White on a transparent ground (the coin and the star in gold), with a soft shadow of their own, so
// they read on every button tone.
#include "platform/ui/Sprite.h"

#include <memory>

enum class UiIcon {
  None,
  Play,
  Settings,
  Star,
  Coin,
  Share,
  SoundOn,
  SoundOff,
  Pause,
  Home,
  Close,
  Previous,
  Next,
  Lock,
  Video,
  Retry,
  Gift,
  Games,
};

class UiIcons {
public:
  // Null for UiIcon::None.
  static std::shared_ptr<const Sprite> Picture(UiIcon icon);
  // The star drawn dim: a rating star not yet chosen.
  static std::shared_ptr<const Sprite> EmptyStar();
};
