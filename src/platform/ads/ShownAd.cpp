/*
 * Turns a shown ad into JSON, leaving the placement key out when there is no placement.
 */
#include "platform/ads/ShownAd.h"

const char* AdKindName(AdKind kind) { return kind == AdKind::interstitial ? "interstitial" : "rewardedVideo"; }

nlohmann::json ShownAdJson(const ShownAd& ad) {
  nlohmann::json json = {{"network", ad.network}, {"kind", AdKindName(ad.kind)}, {"time", ad.time}};
  if (!ad.placement.empty()) json["placement"] = ad.placement;
  return json;
}
