#include "promo/RemoteConfigAddress.h"

#include "platform/os/UrlPolicy.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

RemoteConfigAddress Failure(const std::filesystem::path& file, const std::string& what) {
  return {{}, file.string() + ": " + what};
}

}  // namespace

std::optional<std::string> RemoteConfigAddress::Refusal(std::string_view url) {
  const std::string quoted = "'" + UrlPolicy::Printable(url) + "'";
  const std::optional<std::string> scheme = UrlPolicy::Scheme(url);
  if (scheme != "http" && scheme != "https") return "not an http or https address: " + quoted;
  // The link rules also hold for a download: a host after "//", nothing a well-formed address has %-encoded.
  if (const auto refusal = UrlPolicy::Refusal(url)) return "not a usable address (" + *refusal + "): " + quoted;
  return std::nullopt;
}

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
  if (const auto refusal = Refusal(url)) return Failure(settingsFile, std::string("\"") + kKey + "\" is " + *refusal);
  return {url, {}};
}
