/*
 * Turns the "ads" object of a parsed settings document into an AdScriptSettings and a list of
 * error texts. A fault in the document's shape ends the reading at once; past that point errors
 * pile up, so one run names them all. The reading walks kAdScriptSettingKeys, and the type of each
 * row's member pointer picks the matching TypeWanted and HasType. The package names come last, as
 * checking them needs both link prefixes already filled.
 */
#include "ads/AdScriptSettings.h"

#include "ads/PackageId.h"
#include "platform/os/UrlPolicy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// The pointer is a tag that only selects the overload by the field's type; it is not read.
const char* TypeWanted(const bool*) { return "true or false"; }
const char* TypeWanted(const std::string*) { return "a text"; }
const char* TypeWanted(const std::vector<std::string>*) { return "a list of texts"; }

bool HasType(const nlohmann::json& value, const bool*) { return value.is_boolean(); }
bool HasType(const nlohmann::json& value, const std::string*) { return value.is_string(); }
bool HasType(const nlohmann::json& value, const std::vector<std::string>*) {
  const auto isText = [](const nlohmann::json& entry) { return entry.is_string(); };
  // An empty array passes here, since all_of holds for no entries; the count check in
  // CheckPackages reports it.
  return value.is_array() && std::all_of(value.begin(), value.end(), isText);
}

// Why the link may not be handed to the device, quoting it, or nothing.
std::optional<std::string> LinkRefusal(const std::string& link) {
  if (const auto refusal = UrlPolicy::Refusal(link)) return *refusal + ": '" + UrlPolicy::Printable(link) + "'";
  return std::nullopt;
}

// Holds references only, so the file name and the error list must outlive it.
class AdsObjectCheck {
public:
  AdsObjectCheck(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  void Fail(std::string_view field, const std::string& what) {
    // With file "a.json" and field "networkBID" this gives "a.json: ads.networkBID: is missing".
    errors_.push_back(fmt::format("{}: {}.{}: {}", file_, AdScriptSettings::kKey, field, what));
  }

  // The package names, and the store links the two prefixes make of them.
  void CheckPackages(const AdScriptSettings& settings) {
    // A wrong count does not stop the check: the entries that are there are still looked at one by
    // one.
    if (settings.packageNames.size() != static_cast<std::size_t>(kPackageIdCount))
      Fail("packageNames", fmt::format("must hold {} package names, one per promoted game, got {}", kPackageIdCount,
                                       settings.packageNames.size()));
    for (std::size_t i = 0; i < settings.packageNames.size(); ++i) {
      const std::string& package = settings.packageNames[i];
      if (package.empty()) {
        Fail("packageNames", fmt::format("entry {} is empty", i));
        continue;
      }
      // A prefix refused on its own was already reported under its own key, so only a refusal that
      // the package name brings is blamed on the entry. The break keeps it to one error per entry,
      // even if both prefixes fail with it.
      for (const std::string* prefix : {&settings.storeLinkPrefix, &settings.secondStoreLinkPrefix})
        if (!prefix->empty() && !UrlPolicy::Refusal(*prefix) && UrlPolicy::Refusal(*prefix + package)) {
          Fail("packageNames", fmt::format("entry {} makes no store link: {}", i, *LinkRefusal(*prefix + package)));
          break;
        }
    }
  }

private:
  const std::string& file_;
  std::vector<std::string>& errors_;
};

}  // namespace

AdScriptSettingsRead ReadAdScriptSettings(const nlohmann::json& document, const std::string& file) {
  AdScriptSettingsRead read;
  if (!document.is_object()) {
    read.errors.push_back(file + ": not a JSON object");
    return read;
  }
  const auto ads = document.find(AdScriptSettings::kKey);
  if (ads == document.end()) {
    read.errors.push_back(fmt::format("{}: {}: is missing", file, AdScriptSettings::kKey));
    return read;
  }
  if (!ads->is_object()) {
    read.errors.push_back(
        fmt::format("{}: {}: must be an object, got {}", file, AdScriptSettings::kKey, ads->type_name()));
    return read;
  }
  AdsObjectCheck check(file, read.errors);
  for (const auto& [key, value] : ads->items()) {
    // (captured by a name of its own: the browser build's clang captures no structured bindings)
    const auto known = [&key = key](const AdScriptSettingKey& setting) { return key == setting.key; };
    // The match is exact: "networkaid" is reported here as no setting, and networkAID is then
    // reported as missing below.
    if (std::none_of(std::begin(kAdScriptSettingKeys), std::end(kAdScriptSettingKeys), known))
      check.Fail(key, "is no setting");
  }
  for (const AdScriptSettingKey& setting : kAdScriptSettingKeys) {
    const auto found = ads->find(setting.key);
    if (found == ads->end()) {
      check.Fail(setting.key, "is missing");
      continue;
    }
    std::visit(
        [&](auto field) {
          // A reference into the result, so a field that is missing or ill-typed keeps its
          // default.
          auto& value = read.settings.*field;
          if (!HasType(*found, &value)) {
            check.Fail(setting.key, fmt::format("must be {}, got {}", TypeWanted(&value), found->type_name()));
            return;
          }
          value = found->template get<std::decay_t<decltype(value)>>();
          // LinkRefusal takes a string, so this branch must not be compiled for the bool and list
          // fields. The text is stored before the check: a refused link stays in the settings
          // beside its error.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            if (setting.isLink)
              if (const auto refusal = LinkRefusal(value))
                check.Fail(setting.key, "is no link the game opens: " + *refusal);
        },
        setting.field);
  }
  // Only a list that was read can be short; a missing or ill-typed one is named above.
  const auto packages = ads->find("packageNames");
  // This waits for the whole loop because packageNames stands before secondStoreLinkPrefix in the
  // table.
  if (packages != ads->end() && HasType(*packages, &read.settings.packageNames)) check.CheckPackages(read.settings);
  return read;
}
