/*
 * Accepts exactly seven digits; the unsigned char parameter keeps std::isdigit defined for bytes
 * above 127.
 */
#include "platform/ads/NetworkB.h"

#include <algorithm>
#include <cctype>

bool NetworkB::IsGameId(std::string_view text) {
  constexpr std::size_t kDigits = 7;
  return text.size() == kDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
