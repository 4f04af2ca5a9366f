/*
 * Runs tables of texts through ParseWholeNumber and ParseDecimal and compares each result with the
 * expected number, or with nullopt where the text must be refused. Both parsers have to use up the
 * whole text: spaces, exponents, hex and trailing letters are refused, not skipped or cut off.
 * Numbers too large for the type are refused too, not clamped.
 */
#include "platform/xml/StrictNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct WholeCase {
  std::string text;
  std::optional<int> expected;
};

TEST(StrictNumbersTest, WholeNumbersAreDigitsWithAnOptionalSignAndNothingElse) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  // The last text is built with its length, 2, to keep the zero byte after the digit; built from
  // the literal alone it would be just "1" and parse.
  const WholeCase cases[] = {
      {"0", 0},
      {"1", 1},
      {"-1", -1},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12abc", std::nullopt},
      {"abc", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1_2", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
  };
  for (const WholeCase& c : cases) {
    const std::optional<int> got = ParseWholeNumber(c.text);
    EXPECT_EQ(got, c.expected) << "for '" << c.text << "': expected "
                               << (c.expected ? std::to_string(*c.expected) : "no number") << ", got "
                               << (got ? std::to_string(*got) : "no number");
  }
}

struct DecimalCase {
  std::string text;
  std::optional<float> expected;
};

TEST(StrictNumbersTest, DecimalsAreTheInvariantFormWithNothingTrailing) {
  // A digit on one side of the point is enough, so ".5" and "5." parse but "." does not. The last
  // text is 1 followed by 60 zeros, beyond a float's limit of about 3.4e38, and must give nullopt,
  // not infinity.
  const DecimalCase cases[] = {
      {"0", 0.0f},
      {"2", 2.0f},
      {"2.0", 2.0f},
      {"-1.5", -1.5f},
      {"+0.25", 0.25f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"-.5", -0.5f},
      {"1.25", 1.25f},
      {"0010.500", 10.5f},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"+.", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
      {"1e3", std::nullopt},
      {"1E3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x1p3", std::nullopt},
      {" 1.5", std::nullopt},
      {"1.5 ", std::nullopt},
      {"1.5f", std::nullopt},
      {"2.0abc", std::nullopt},
      {"++1", std::nullopt},
      {"1" + std::string(60, '0'), std::nullopt},
  };
  for (const DecimalCase& c : cases) {
    const std::optional<float> got = ParseDecimal(c.text);
    EXPECT_EQ(got, c.expected) << "for '" << c.text << "': expected "
                               << (c.expected ? std::to_string(*c.expected) : "no number") << ", got "
                               << (got ? std::to_string(*got) : "no number");
  }
}

}  // namespace
