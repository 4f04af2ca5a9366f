/*
 * Checks the characters of a text by hand and only then converts it with std::from_chars, which
 * ignores the locale but would by itself accept forms such as "inf".
 */
#include "platform/xml/StrictNumbers.h"

#include <charconv>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars takes a leading "-" but not a "+".
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

std::string_view Unsigned(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

template <class Number, class... Format>
std::optional<Number> Convert(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, format...);
  // A value out of range is reported through the error, as with "99999999999" for an int; text
  // left over shows in where the conversion stopped.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
  // The sign is removed only for this check. In "+-5" the minus remains and is refused here;
  // without the check, dropping the plus would let it pass as -5.
  const std::string_view digits = Unsigned(text);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!IsDigit(c)) return std::nullopt;
  return Convert<int>(WithoutPlus(text));
}

std::optional<float> ParseDecimal(std::string_view text) {
  const std::string_view number = Unsigned(text);
  bool anyDigit = false;
  bool point = false;
  for (char c : number) {
    if (IsDigit(c)) {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Turns away "", "-" and ".", which contain no wrong character.
  if (!anyDigit) return std::nullopt;
  return Convert<float>(WithoutPlus(text), std::chars_format::fixed);
}
