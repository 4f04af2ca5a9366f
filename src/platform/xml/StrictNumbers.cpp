/*
 * Checks a text's form by hand first and lets std::from_chars convert it only then. A conversion
 * that fails after the form check therefore means a value out of range, and the fault functions
 * rely on this: they repeat just the form check, so their answer has meaning only for a text the
 * matching parse function refused.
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

// Drops one sign at most, so "+-5" leaves "-5", whose "-" then fails as a digit.
std::string_view Unsigned(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

template <class Number, class... Format>
std::optional<Number> Convert(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, format...);
  // from_chars stops quietly at the first character it cannot use, hence the test for the end;
  // "3000000000" as an int fails by its error code.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

bool IsWholeNumberForm(std::string_view text) {
  const std::string_view digits = Unsigned(text);
  if (digits.empty()) return false;
  for (char c : digits)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsDecimalForm(std::string_view text) {
  bool anyDigit = false;
  bool point = false;
  for (char c : Unsigned(text)) {
    if (IsDigit(c)) {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // Refuses "", "-" and ".", which pass the loop without a digit.
  return anyDigit;
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
  if (!IsWholeNumberForm(text)) return std::nullopt;
  return Convert<int>(WithoutPlus(text));
}

std::optional<float> ParseDecimal(std::string_view text) {
  if (!IsDecimalForm(text)) return std::nullopt;
  return Convert<float>(WithoutPlus(text), std::chars_format::fixed);
}

NumberFault WholeNumberFault(std::string_view text) {
  return IsWholeNumberForm(text) ? NumberFault::range : NumberFault::form;
}

NumberFault DecimalFault(std::string_view text) { return IsDecimalForm(text) ? NumberFault::range : NumberFault::form; }
