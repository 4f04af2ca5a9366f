/*
 * Decides whether a link may be opened by checking its text alone. Refusal rejects unwanted bytes
 * first, then has Scheme parse the part before the colon, compares it with the allowed list and
 * finally looks for a host; the first failing check supplies the reason.
 */
#include "platform/os/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

}  // namespace

std::optional<std::string> UrlPolicy::Scheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    // Digits and signs count only after the first letter: "itms-apps:" passes, "1http:" does not.
    const bool allowed = std::isalpha(c) != 0 || (i > 0 && (std::isdigit(c) != 0 || c == '+' || c == '-' || c == '.'));
    if (!allowed) return std::nullopt;
    scheme.push_back(static_cast<char>(std::tolower(c)));
  }
  return scheme;
}

std::optional<std::string> UrlPolicy::Refusal(std::string_view url) {
  if (url.empty()) return "the link is empty";
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsControl(c)) return "the link holds a control character";
    if (c == ' ') return "the link holds whitespace";
    if (c >= 0x80) return "the link holds characters outside ASCII (a link has them %-encoded)";
  }
  const auto scheme = Scheme(url);
  if (!scheme) return "the link has no scheme (such as https:)";
  if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), *scheme) == kAllowedSchemes.end())
    return "the scheme '" + *scheme + ":' opens neither a web page nor a store page";
  // Lower-casing keeps the length, so this skips exactly the scheme and its colon.
  const std::string_view rest = url.substr(scheme->size() + 1);
  if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
    return "the link names no host after '" + *scheme + "://'";
  return std::nullopt;
}

std::string UrlPolicy::Printable(std::string_view url) {
  std::string printable;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    // A backslash is escaped too, becoming \x5c, so a literal "\x0a" in the link cannot be
    // mistaken for an escaped byte.
    if (IsControl(c) || c >= 0x80 || c == '\\') {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      printable += escaped;
    } else {
      printable.push_back(ch);
    }
  }
  return printable;
}
