/*
 * Checks the setting from the outside in: the document's shape, the key, its type, then the
 * address itself. The first failure ends the reading, so a result carries either an address or an
 * error, not both.
 */
#include "promo/RemoteConfigAddress.h"

#include "platform/os/UrlPolicy.h"

#include <nlohmann/json.hpp>

namespace {

RemoteConfigAddress Failure(const std::string& file, const std::string& what) {
  return {{}, file + ": " + RemoteConfigAddress::kKey + ": " + what};
}

}  // namespace

// Worded to follow "is " in Read's message.
std::optional<std::string> RemoteConfigAddress::Refusal(std::string_view url) {
  const std::string quoted = "'" + UrlPolicy::Printable(url) + "'";
  const std::optional<std::string> scheme = UrlPolicy::Scheme(url);
  // An empty optional differs from both names, so an address without a scheme is refused here too.
  if (scheme != "http" && scheme != "https") return "not an http or https address: " + quoted;
  // The link rules also hold for a download: a host after "//", nothing a well-formed address has %-encoded.
  if (const auto refusal = UrlPolicy::Refusal(url)) return "not a usable address (" + *refusal + "): " + quoted;
  return std::nullopt;
}

RemoteConfigAddress RemoteConfigAddress::Read(const nlohmann::json& settings, const std::string& file) {
  if (!settings.is_object()) return {{}, file + ": is not a JSON object of settings"};
  const auto found = settings.find(kKey);
  if (found == settings.end()) return Failure(file, "is missing");
  if (!found->is_string()) return Failure(file, std::string("must be a text, got ") + found->type_name());
  const std::string url = found->get<std::string>();
  if (const auto refusal = Refusal(url)) return Failure(file, "is " + *refusal);
  return {url, {}};
}
