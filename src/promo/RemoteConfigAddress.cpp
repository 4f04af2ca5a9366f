#include "promo/RemoteConfigAddress.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

RemoteConfigAddress Failure(const std::filesystem::path& file, const std::string& what) {
  return {{}, file.string() + ": " + what};
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

RemoteConfigAddress RemoteConfigAddress::Read(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile);
  if (!in) return Failure(settingsFile, "cannot be read");
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded()) return Failure(settingsFile, "is not JSON");
  if (!settings.is_object()) return Failure(settingsFile, "is not a JSON object of settings");
  const auto found = settings.find(kKey);
  if (found == settings.end()) return Failure(settingsFile, std::string("has no \"") + kKey + "\"");
  if (!found->is_string()) return Failure(settingsFile, std::string("\"") + kKey + "\" is not a text");
  const std::string url = found->get<std::string>();
  if (!IsWebAddress(url))
    return Failure(settingsFile, std::string("\"") + kKey + "\" is not an http or https address: '" + url + "'");
  return {url, {}};
}
