/*
 * Opens the set link, then reports the tap under the active scene's name.
 */
#include "ads/GameOverAd.h"

#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"

void GameOverAd::GameOverAdLink() {
  Device::OpenURL(link);
  Analytics::NewProgressionEvent(ProgressionStatus::Complete, "GameOverAdClicked :", GetEngine().ActiveSceneName());
}
