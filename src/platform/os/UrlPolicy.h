#pragma once
// Which links the game hands to the device: web pages (http, https) and app-store pages (market: for
// the phone's store app, itms-apps: for the other store), each with a host after "//". Everything else
// is refused: other schemes (javascript:, file:, data:, intent:, ...), no scheme at all, and links with
// whitespace, control characters or bytes outside ASCII, which a well-formed link has %-encoded.
//
// A link is never a command: it goes to the device as one argument and is not read by any shell, so
// characters a shell would act on ("https://x/$(rm%20-rf%20~)", ";", "|", backticks) are passed through
// unchanged inside an allowed link.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class UrlPolicy {
public:
  static constexpr std::array<std::string_view, 4> kAllowedSchemes{"http", "https", "market", "itms-apps"};

  // Why the link may not be opened, or nothing when it may.
  static std::optional<std::string> Refusal(std::string_view url);
  // The link's scheme in lower case (RFC 3986: a letter, then letters, digits, '+', '-' and '.'; the case
  // does not matter), or nothing when the link does not start with one.
  static std::optional<std::string> Scheme(std::string_view url);
  // The link as a log line can show it: control characters and bytes outside ASCII as \xNN.
  static std::string Printable(std::string_view url);
};
