#pragma once
// Names of the gift, rate and share keys, and the ad mediator's per-run counters.
#include <string>

class GameEnumsData {
public:
  // Gift flags, texts "true" / "false"; taken means equal to "true".
  static inline const std::string isFbLike{"isFbLike"};
  static inline const std::string isShare{"isShare"};
  static inline const std::string isSubscribe{"isSubscribe"};

  // 1 once the store page was opened to rate the game; 0 until then.
  static int isRadeDone();
  static void isRadeDone(int value);
  // 1 once the share sheet was opened; 0 until then.
  static int isShareDone();
  static void isShareDone(int value);

  // Ad mediator cursors. Never stored: every launch starts them afresh.
  static inline int showAdFromIndex = 1;
  static inline int adsOrder = 0;
  static inline int rewardedAdsOrder = 0;
  static inline int internalAdsOrder = 0;
};
