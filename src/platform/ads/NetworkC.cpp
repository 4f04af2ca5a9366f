/*
 * Tests an application key by length first, then character by character; upper-case digits fail.
 */
#include "platform/ads/NetworkC.h"

#include <algorithm>

bool NetworkC::IsAppKey(std::string_view text) {
  constexpr std::size_t kDigits = 8;
  return text.size() == kDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
