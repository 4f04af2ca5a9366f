#pragma once
// Where the remote configuration document is fetched from: "remoteConfigUrl" in the game's settings
// file (GameSettings.h), an http or https address. The command line can give
// another for the run (--remote-config: a staged document, or a test's own server). The boot scene
// gives it to the configuration reader.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

struct RemoteConfigAddress {
  static constexpr const char* kKey = "remoteConfigUrl";

  std::string url;    // empty when the setting cannot be had
  std::string error;  // then why, naming the file and the key

  // From the settings file's parsed document; `file` names it in the error.
  static RemoteConfigAddress Read(const nlohmann::json& settings, const std::string& file);

  // Why `url` cannot be the document's address, quoting it, or nothing: it must be http or https with
  // a host, and no whitespace or control characters.
  static std::optional<std::string> Refusal(std::string_view url);
};
