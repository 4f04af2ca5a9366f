#pragma once
// Floating-point from_chars and to_chars for standard libraries that have only the integer ones. They
// follow the standard's rules: no leading whitespace or '+', the C locale, the value untouched when the
// text is no number or out of range; to_chars writes the shortest text that reads back as the same
// value. The hexadecimal format is not offered (nothing here reads or writes it), nor to_chars with a
// precision or the general format.
#include <charconv>

namespace compat {

std::from_chars_result from_chars(const char* first, const char* last, double& value,
                                  std::chars_format format = std::chars_format::general);
std::from_chars_result from_chars(const char* first, const char* last, float& value,
                                  std::chars_format format = std::chars_format::general);

// The shortest of the fixed and the scientific forms (fixed when they are as long).
std::to_chars_result to_chars(char* first, char* last, double value);
std::to_chars_result to_chars(char* first, char* last, float value);
// `format` is fixed or scientific.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result to_chars(char* first, char* last, float value, std::chars_format format);

}  // namespace compat
