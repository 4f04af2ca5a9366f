/*
 * Turns the option's text into a list of network, key and value entries, and later replays that
 * list on the real settings. Parse cuts the text at ';', a part at its first ':', the rest at ','
 * and a setting at its first '=', and returns the message for the first mistake it meets. ApplyTo
 * works from the finished list, so the real settings stay untouched while Parse runs.
 */
#include "platform/ads/AdsOption.h"

#include <set>

namespace {

constexpr const char* kExample = "like A:fill=1,latency=0.5;B:fill=0";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Empty pieces are kept, so 'A:fill=1;' gives 'A:fill=1' and '', and Parse can report the stray
// separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(Trimmed(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::variant<AdsOption, std::string> AdsOption::Parse(std::string_view text) {
  if (Trimmed(text).empty()) return std::string("no network given: write NETWORK:KEY=VALUE,... ") + kExample;
  AdsOption option;
  // Every value is tried on scratch settings, so an option that parses always applies.
  AdNetworksSettings scratch;
  for (std::string_view part : Split(text, ';')) {
    if (part.empty()) return "an empty part between ';' in '" + std::string(text) + "'";
    // Only the first ':' divides, so 'C:fail=500:Server error' gives the name C and the setting
    // 'fail=500:Server error'.
    const std::size_t colon = part.find(':');
    // Without a ':' the whole part is taken as the name, so an unknown network is reported before
    // missing settings.
    const std::string_view name = Trimmed(part.substr(0, colon));
    const auto network = ParseAdNetworkName(name);
    if (!network) return "unknown network '" + std::string(name) + "' in '" + std::string(part) + "' (A, B or C)";
    const std::string where = AdNetworkName(*network);
    if (colon == std::string_view::npos || Trimmed(part.substr(colon + 1)).empty())
      return where + " has no settings: write " + std::string(name) + ":KEY=VALUE,... " + kExample;
    // Within one part a key given twice is a typing slip, not an override: which of the two was meant
    // cannot be known.
    std::set<std::string> keys;
    for (std::string_view setting : Split(part.substr(colon + 1), ',')) {
      const std::size_t equals = setting.find('=');
      if (setting.empty() || equals == std::string_view::npos)
        return where + ": '" + std::string(setting) + "' is not KEY=VALUE";
      const std::string key(Trimmed(setting.substr(0, equals)));
      const std::string value(Trimmed(setting.substr(equals + 1)));
      if (!keys.insert(key).second) return where + ": '" + key + "' is given twice in '" + std::string(part) + "'";
      if (auto error = ApplyAdSetting(scratch.For(*network), key, value)) return where + ": " + *error;
      // Entries keep the order of the text: for 'A:fill=1;A:fill=0' ApplyTo sets 1 and then 0.
      option.settings_.push_back({*network, key, value});
    }
  }
  return option;
}

void AdsOption::ApplyTo(AdNetworksSettings& settings) const {
  // Parse has checked every setting, so none is refused here.
  for (const Setting& setting : settings_) ApplyAdSetting(settings.For(setting.network), setting.key, setting.value);
}
