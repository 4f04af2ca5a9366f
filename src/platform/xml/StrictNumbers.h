#pragma once
// Numbers read from document text, strictly: the whole text must be the number, or there is none.
// (pugixml's as_int and as_float read "12abc" as 12 and "" as 0, which would let a broken document
// pass for a valid one.)
#include <optional>
#include <string_view>

// An optional sign ("+" or "-") and decimal digits, nothing before or after, within the range of int.
std::optional<int> ParseWholeNumber(std::string_view text);

// The invariant decimal form: an optional sign, digits with at most one decimal point, and at least
// one digit ("2", "-1.5", "2.0", ".5", "5."). No exponent, no spaces, no comma, no "inf" or "nan";
// a value beyond what a float holds is no number either.
std::optional<float> ParseDecimal(std::string_view text);

// Why a text is no number of its kind: not written as one, or written as one but beyond its range.
enum class NumberFault { form, range };
NumberFault WholeNumberFault(std::string_view text);
NumberFault DecimalFault(std::string_view text);
