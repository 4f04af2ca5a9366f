#include "ads/AdScriptSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

AdScriptSettingsRead ReadAdScriptSettings(const nlohmann::json& document, const std::string& file) {
  AdScriptSettingsRead read;
  if (!document.is_object()) {
    read.errors.push_back(file + ": not a JSON object");
    return read;
  }
  const auto ads = document.find(AdScriptSettings::kKey);
  if (ads == document.end()) return read;
  if (!ads->is_object()) {
    read.errors.push_back(file + ": \"" + AdScriptSettings::kKey + "\" is not an object");
    return read;
  }
  for (const auto& [key, value] : ads->items()) {
    // (captured by a name of its own: the browser build's clang captures no structured bindings)
    const auto known = [&key = key](const AdScriptSettingKey& setting) { return key == setting.key; };
    if (std::none_of(std::begin(kAdScriptSettingKeys), std::end(kAdScriptSettingKeys), known))
      read.errors.push_back(file + ": \"" + AdScriptSettings::kKey + "\"." + key + " is no setting and is ignored");
  }
  for (const AdScriptSettingKey& setting : kAdScriptSettingKeys) {
    const auto found = ads->find(setting.key);
    if (found == ads->end()) continue;
    std::visit(
        [&](auto field) {
          auto& value = read.settings.*field;
          try {
            value = found->template get<std::decay_t<decltype(value)>>();
          } catch (const nlohmann::json::exception&) {
            read.errors.push_back(file + ": \"" + AdScriptSettings::kKey + "\"." + setting.key + " has the wrong type");
          }
        },
        setting.field);
  }
  return read;
}

AdScriptSettingsRead ReadAdScriptSettings(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile);
  if (!in) return {};
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  return ReadAdScriptSettings(document.is_discarded() ? nlohmann::json() : document, settingsFile.string());
}
