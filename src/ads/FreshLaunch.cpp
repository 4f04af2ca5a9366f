/*
 * Puts the ad layer's process-wide values back to their starting state, because statics outlive a
 * session and would carry its flags and cursors into the next one.
 */
#include "ads/FreshLaunch.h"

#include "ads/AdScript.h"
#include "ads/InternalAdHandler.h"
#include "core/GameEnumsData.h"
#include "platform/analytics/Analytics.h"
#include "platform/os/Device.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "race/GameController.h"

#include <memory>

void ResetAdLayerForFreshLaunch() {
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  Analytics::Install(nullptr);
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  AdScript::isNetworkAInterstitialAdLoaded = false;
  AdScript::isNetworkCAdLoaded = false;
  AdScript::shownNetworkCAlterToNetworkB = false;
  GameEnumsData::showAdFromIndex = 1;
  GameEnumsData::adsOrder = 0;
  GameEnumsData::rewardedAdsOrder = 0;
  GameEnumsData::internalAdsOrder = 0;
  // Only this turn is static; the list of pictures already shown belongs to each handler object.
  InternalAdHandler::internalAdIndex = 0;
  GameController::isResumeVideoClick = false;
}
