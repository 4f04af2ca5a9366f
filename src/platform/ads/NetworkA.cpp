/*
 * Checks the form of an ad-unit id, length and prefix first, so that the fixed offsets used
 * afterwards lie inside the text.
 */
#include "platform/ads/NetworkA.h"

#include <algorithm>
#include <cctype>

namespace {
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

bool NetworkA::IsAdUnitId(std::string_view text) {
  constexpr std::size_t kPublisherDigits = 16;
  constexpr std::size_t kUnitDigits = 10;
  const std::size_t prefix = kPublisherPrefix.size();
  // The length must be 11 + 16 + 1 + 10 = 38 characters.
  if (text.size() != prefix + kPublisherDigits + 1 + kUnitDigits || !text.starts_with(kPublisherPrefix)) return false;
  return AllDigits(text.substr(prefix, kPublisherDigits)) && text[prefix + kPublisherDigits] == '/' &&
         AllDigits(text.substr(prefix + kPublisherDigits + 1));
}
