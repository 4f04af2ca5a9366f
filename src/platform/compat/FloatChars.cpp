/*
 * Reads and writes floating-point numbers on top of strtod, strtof and snprintf, within the rules
 * of from_chars and to_chars. Reading first measures how much of the text fits the format and
 * hands only that piece to the C library. Writing finds the fewest digits that read back as the
 * same value, then lays them out in fixed or scientific form. Both directions are templates over
 * float and double, and the public overloads at the end only pick the type and the format.
 */
#include "platform/compat/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace compat {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNanSequenceChar(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Setting bit 0x20 lowers an ASCII letter, 'I' to 'i', so the word must be given in lower case.
bool StartsWithNoCase(const char* text, const char* last, const char* word) {
  for (; *word != '\0'; ++word, ++text)
    if (text == last || (*text | 0x20) != *word) return false;
  return true;
}

// The general format is fixed and scientific together, so it has both parts.
bool Has(std::chars_format format, std::chars_format part) { return (format & part) == part; }

// How many characters from `first` form a number of `format`; 0 when none do.
std::size_t PatternLength(const char* first, const char* last, std::chars_format format) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  if (StartsWithNoCase(at, last, "inf")) {
    at += 3;
    if (StartsWithNoCase(at, last, "inity")) at += 5;
    return static_cast<std::size_t>(at - first);
  }
  if (StartsWithNoCase(at, last, "nan")) {
    at += 3;
    if (at != last && *at == '(') {
      const char* close = at + 1;
      while (close != last && IsNanSequenceChar(*close)) ++close;
      // Without a closing bracket only the letters count: "nan(x" has length 3.
      if (close != last && *close == ')') at = close + 1;
    }
    return static_cast<std::size_t>(at - first);
  }
  bool digits = false;
  for (; at != last && IsDigit(*at); ++at) digits = true;
  if (at != last && *at == '.')
    for (++at; at != last && IsDigit(*at); ++at) digits = true;
  // A point alone is no number, while "5." and ".5" are, since one digit on either side is enough.
  if (!digits) return 0;
  const bool fixed = Has(format, std::chars_format::fixed);
  if (Has(format, std::chars_format::scientific)) {
    const char* exponent = at;
    if (exponent != last && (*exponent == 'e' || *exponent == 'E')) {
      ++exponent;
      if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
      if (exponent != last && IsDigit(*exponent)) {
        while (exponent != last && IsDigit(*exponent)) ++exponent;
        // The exponent counts only once a digit is found in it. "1e+" in the general format
        // therefore has length 1, leaving "e+" unread, while the scientific format, which requires
        // an exponent, gives 0.
        at = exponent;
      } else if (!fixed) {
        return 0;
      }
    } else if (!fixed) {
      return 0;
    }
  }
  return static_cast<std::size_t>(at - first);
}

// A float is read by strtof directly, so the decimal text is rounded once, not first to double and
// then to float.
template <class Number>
Number ReadNumber(const char* text, char** end) {
  if constexpr (std::is_same_v<Number, float>)
    return std::strtof(text, end);
  else
    return std::strtod(text, end);
}

template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value, std::chars_format format) {
  if (format == std::chars_format::hex) return {first, std::errc::invalid_argument};
  const std::size_t length = PatternLength(first, last, format);
  if (length == 0) return {first, std::errc::invalid_argument};
  // strtod needs a terminated string, and would read further than the pattern (an exponent the fixed
  // format excludes, hexadecimal digits).
  const std::string text(first, length);
  char* end = nullptr;
  // The C functions set errno on a range error but do not clear it; a leftover ERANGE would make a
  // plain "0" look out of range.
  errno = 0;
  const Number read = ReadNumber<Number>(text.c_str(), &end);
  const char* stop = first + length;
  // Too large, or so small that nothing but zero is left; a subnormal value is still a value.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

// A finite, non-zero value as its shortest digits and the decimal exponent of the first of them.
struct Shortest {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Tries one more digit each round until the text reads back as the value. At max_digits10 digits
// (9 for float, 17 for double) this is certain, so the loop ends there. 0.1 stops at once with
// "1e-01". The value must be finite, because the text of an infinity or NaN has no 'e' to end the
// scan below.
template <class Number>
Shortest ShortestDigits(Number value) {
  constexpr int kMostDigits = std::numeric_limits<Number>::max_digits10;
  char text[64];
  for (int precision = 1;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (precision == kMostDigits || ReadNumber<Number>(text, nullptr) == value) break;
  }
  Shortest shortest;
  const char* at = text;
  if (*at == '-') {
    shortest.negative = true;
    ++at;
  }
  // Leaves out the decimal point: 1.25e+01 gives the digits 125, and the exponent 1 is read after
  // the 'e'.
  for (; *at != 'e'; ++at)
    if (IsDigit(*at)) shortest.digits.push_back(*at);
  shortest.exponent = std::atoi(at + 1);
  while (shortest.digits.size() > 1 && shortest.digits.back() == '0') shortest.digits.pop_back();
  return shortest;
}

std::string Scientific(const Shortest& number) {
  std::string text = number.negative ? "-" : "";
  text += number.digits.front();
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  char exponent[16];
  // The exponent has at least two digits, as in 1e+05.
  std::snprintf(exponent, sizeof exponent, "e%c%02d", number.exponent < 0 ? '-' : '+', std::abs(number.exponent));
  return text + exponent;
}

// Places the point by the exponent of the first digit. Digits 125 with exponent -3 become 0.00125,
// with two zeros after the point; with exponent 1 they become 12.5.
template <class Number>
std::string Fixed(const Shortest& number, Number value) {
  std::string text = number.negative ? "-" : "";
  const int count = static_cast<int>(number.digits.size());
  if (number.exponent < 0)
    return text + "0." + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + number.digits;
  if (number.exponent >= count - 1) {
    // A whole number is written exactly, every digit of it, rather than as its shortest digits padded
    // with zeros (which would be another number).
    char exact[400];
    // For 1e23 this gives 99999999999999991611392. The text brings its own minus sign, so the
    // prefix above is not used. 400 characters are enough for the 309 digits of the largest
    // double.
    std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(value));
    return exact;
  }
  const auto point = static_cast<std::size_t>(number.exponent + 1);
  return text + number.digits.substr(0, point) + "." + number.digits.substr(point);
}

// Writes all of the text or nothing, and adds no terminating zero; the caller finds the end in the
// returned pointer.
std::to_chars_result Write(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// Zero, infinities and NaN have one spelling in every format.
template <class Number>
const char* SpecialText(Number value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Comparison cannot tell -0 from 0, so the sign bit decides.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return nullptr;
}

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value, bool fixed, bool scientific) {
  if (const char* special = SpecialText(value)) {
    // Zero takes an exponent only when the scientific form alone is asked for: 0e+00.
    const std::string text = scientific && !fixed && value == 0 ? std::string(special) + "e+00" : special;
    return Write(first, last, text);
  }
  const Shortest number = ShortestDigits(value);
  if (!scientific) return Write(first, last, Fixed(number, value));
  if (!fixed) return Write(first, last, Scientific(number));
  const std::string fixedText = Fixed(number, value);
  const std::string scientificText = Scientific(number);
  // 100000 becomes 1e+05, which is shorter; 10000 and 1e+04 are equally long, so the fixed form
  // wins.
  return Write(first, last, scientificText.size() < fixedText.size() ? scientificText : fixedText);
}

template <class Number>
std::to_chars_result ToChars(char* first, char* last, Number value, std::chars_format format) {
  if (format == std::chars_format::fixed) return ToChars(first, last, value, true, false);
  if (format == std::chars_format::scientific) return ToChars(first, last, value, false, true);
  // The general and hexadecimal formats end here as an error, with nothing written.
  return {last, std::errc::invalid_argument};
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, double& value, std::chars_format format) {
  return FromChars(first, last, value, format);
}

std::from_chars_result from_chars(const char* first, const char* last, float& value, std::chars_format format) {
  return FromChars(first, last, value, format);
}

// Both flags set means that either form may be chosen, by length.
std::to_chars_result to_chars(char* first, char* last, double value) { return ToChars(first, last, value, true, true); }

std::to_chars_result to_chars(char* first, char* last, float value) { return ToChars(first, last, value, true, true); }

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format) {
  return ToChars(first, last, value, format);
}

std::to_chars_result to_chars(char* first, char* last, float value, std::chars_format format) {
  return ToChars(first, last, value, format);
}

}  // namespace compat
