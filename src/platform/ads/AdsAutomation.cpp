/*
 * Registers the "ads" script command and the "ads" dump section. CheckAds vets the arguments, and
 * RunAds applies them by reading a network's current settings, changing one field and writing the
 * whole back, so the other fields survive. Both registered lambdas hold references to the
 * networks, which must therefore still exist whenever a command or a dump runs.
 */
#include "platform/ads/AdsAutomation.h"

#include "platform/ads/AdNetworks.h"
#include "platform/automation/Automation.h"

namespace {

constexpr const char* kUsage = "ads NETWORK fill|nofill, or ads watch|skip|close|click";

std::optional<std::string> CheckAds(const ScriptArgs& args) {
  if (args.size() == 1) {
    if (ParseViewerAction(args[0])) return std::nullopt;
    return "expected watch|skip|close|click, or a network and fill|nofill, not '" + args[0] + "'";
  }
  if (!ParseAdNetworkName(args[0])) return "unknown network '" + args[0] + "' (A, B or C)";
  return CheckChoice(args[1], {"fill", "nofill"});
}

ScriptWait RunAds(AdNetworks& networks, const ScriptArgs& args) {
  if (args.size() == 1) {
    // Needs arguments that CheckAds has accepted, as an empty optional must not be dereferenced.
    const ViewerAction action = *ParseViewerAction(args[0]);
    for (AdNetworkId network : kAdNetworkIds) {
      AdNetworkSettings settings = networks.Settings(network);
      settings.viewer = action;
      networks.SetSettings(network, settings);
    }
    return nullptr;
  }
  const AdNetworkId network = *ParseAdNetworkName(args[0]);
  AdNetworkSettings settings = networks.Settings(network);
  // Replaces a partial rate too: after 0.5, "fill" leaves 1.0 and "nofill" leaves 0.0.
  settings.fill = args[1] == "fill" ? 1.0 : 0.0;
  networks.SetSettings(network, settings);
  return nullptr;
}

nlohmann::json AdsSection(const AdNetworks& networks) {
  nlohmann::json ads = nlohmann::json::object();
  for (AdNetworkId network : kAdNetworkIds) ads[AdNetworkName(network)] = networks.State(network);
  // Until the game is back in front, as a script's clicks are refused until then.
  const auto onScreen = networks.InFront();
  ads["onScreen"] = onScreen ? ShownAdJson(*onScreen) : nlohmann::json();
  nlohmann::json shown = nlohmann::json::array();
  for (const ShownAd& ad : networks.Shown()) shown.push_back(ShownAdJson(ad));
  ads["shown"] = std::move(shown);
  // Called last and with the whole object, so the added fields can build on the entries above, or
  // overwrite them.
  for (const auto& fields : networks.ExtraDumpFields()) fields(ads);
  return ads;
}

}  // namespace

void AddAdsAutomation(Automation& automation, AdNetworks& networks) {
  automation.Commands().Add(
      "ads", {kUsage, 1, 2, false, CheckAds, [&networks](const ScriptArgs& args) { return RunAds(networks, args); }});
  automation.AddDumpSection("ads", [&networks] { return AdsSection(networks); });
}
