// The browser build's floating-point from_chars / to_chars and bit_cast against the real ones.
#include "platform/compat/BitCast.h"
#include "platform/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Hexadecimal is left out, so a text such as "0x1p3" reads as 0 and stops at the x.
constexpr std::chars_format kFormats[] = {std::chars_format::general, std::chars_format::fixed,
                                          std::chars_format::scientific};

// Reads the text with both functions and compares the error, the place where reading stopped, and
// the value. The standard library's answer is the expected one, so the table of texts needs no
// results of its own.
template <class Number>
void ExpectSameReading(const std::string& text, std::chars_format format) {
  const char* first = text.data();
  const char* last = first + text.size();
  Number expected = -12.5f, got = -12.5f;  // an untouched value shows too
  const auto want = std::from_chars(first, last, expected, format);
  const auto have = compat::from_chars(first, last, got, format);
  const std::string where = "'" + text + "' in format " + std::to_string(static_cast<int>(format));
  EXPECT_EQ(have.ec, want.ec) << where;
  EXPECT_EQ(have.ptr - first, want.ptr - first) << where;
  // NaNs are compared only as NaNs, since their payload bits may differ. Other values are compared
  // bit by bit, because == would take -0 for 0; widening a float to double is exact, so one
  // comparison serves both types.
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(got)) << where;
  else
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(got)),
              std::bit_cast<std::uint64_t>(static_cast<double>(expected)))
        << where << ": expected " << expected << ", got " << got;
}

// The texts probe the edges of the grammar and of the range. A leading "+" or space is refused;
// "1e" reads as 1 and stops before the e; 3.5e38 fits a double but not a float; 9007199254740993
// is 2^53 + 1, which a double cannot hold, so it must round as the library does.
TEST(FloatCharsTest, ReadsEveryTextAsTheStandardLibraryDoes) {
  // The texts packed in rows, as the table reads best.
  // clang-format off
  const std::vector<std::string> texts = {
      "0", "-0", "1", "-1", "+1", " 1", "1 ", "0.5", ".5", "5.", ".", "-.", "-", "", "e5", "1e5", "1E5", "1e+5",
      "1e-5", "1e", "1e+", "1ex", "2.5e3x", "12abc", "0x1p3", "0x10", "1.5.5", "00012.3400", "123456789012345678901234",
      "3.14159265358979323846", "1e308", "1.7976931348623157e308", "1e309", "-1e400", "1e-400", "4.9e-324",
      "2.2250738585072014e-308", "1e-310", "3.4028235e38", "3.5e38", "1e-45", "1.17549435e-38", "inf", "-inf", "INF",
      "infinity", "Infinity", "infin", "nan", "-nan", "NaN", "nan(123)", "nan(abc_1)", "nan(", "nan()", "nan(1 2)",
      "0.1", "0.2", "0.30000000000000004", "9007199254740993", "1e23", "8.589973e9"};
  // clang-format on
  for (const std::string& text : texts)
    for (const std::chars_format format : kFormats) {
      ExpectSameReading<double>(text, format);
      ExpectSameReading<float>(text, format);
    }
  // The default format is the general one.
  double value = 0;
  // The fixed format would stop at the e and give 2, so 200 shows that the default accepts an
  // exponent.
  const std::string text = "2e2";
  EXPECT_EQ(compat::from_chars(text.data(), text.data() + text.size(), value).ptr, text.data() + text.size());
  EXPECT_EQ(value, 200.0);
}

// Writes the value with both functions, first without a format and then in each of two, and
// compares the texts. Without a format the shorter of the fixed and scientific forms wins: 100000
// becomes 1e+05, five characters against six, while 10 stays 10.
template <class Number>
void ExpectSameText(Number value) {
  // Room for the longest fixed forms: the largest double has 309 digits before the point, and the
  // smallest ones have over 300 zeros after it.
  char want[512], have[512];
  const auto expected = std::to_chars(want, want + sizeof want, value);
  const auto got = compat::to_chars(have, have + sizeof have, value);
  ASSERT_EQ(got.ec, expected.ec);
  // The text ends at ptr; to_chars writes no closing zero, so the end must be given.
  EXPECT_EQ(std::string(have, got.ptr), std::string(want, expected.ptr)) << "plain form";
  for (const std::chars_format format : {std::chars_format::fixed, std::chars_format::scientific}) {
    const auto expectedIn = std::to_chars(want, want + sizeof want, value, format);
    const auto gotIn = compat::to_chars(have, have + sizeof have, value, format);
    ASSERT_EQ(gotIn.ec, expectedIn.ec);
    EXPECT_EQ(std::string(have, gotIn.ptr), std::string(want, expectedIn.ptr)) << "format " << static_cast<int>(format);
  }
}

TEST(FloatCharsTest, WritesTheShortestTextAsTheStandardLibraryDoes) {
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            0.1,
                            0.2,
                            0.3,
                            1.0 / 3.0,
                            2.0 / 3.0,
                            10.0,
                            100000.0,
                            1e6,
                            1234567.0,
                            1e15,
                            1e16,
                            1e17,
                            1e21,
                            1e22,
                            1e23,
                            9007199254740993.0,
                            123.456,
                            1e-4,
                            1e-5,
                            1.5e-7,
                            5e-324,
                            2.2250738585072014e-308,
                            1.7976931348623157e308,
                            0.016666666666666666,
                            60.0,
                            0.02,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (const double value : doubles) {
    SCOPED_TRACE(value);
    ExpectSameText(value);
    ExpectSameText(static_cast<float>(value));
  }
  // A fixed seed, and a generator whose sequence the standard lays down, so a failing value comes
  // up again on the next run.
  std::mt19937_64 random(20270104);
  for (int i = 0; i < 2000; ++i) {
    // Every bit pattern of a finite double is as likely as any other, so every exponent is tried.
    double value = std::bit_cast<double>(random());
    // An exponent of all ones, about one pattern in 2048, is an infinity or a NaN and is passed
    // over here.
    if (!std::isfinite(value)) continue;
    SCOPED_TRACE(value);
    ExpectSameText(value);
    // And values of the size a game writes: seconds, coins, distances.
    ExpectSameText(std::ldexp(static_cast<double>(random() % 1'000'000), -static_cast<int>(random() % 20)));
    // These bits are not filtered, so float infinities and NaNs can come through, and their texts
    // must match too.
    ExpectSameText(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  }
}

TEST(FloatCharsTest, RefusesABufferTooSmall) {
  char text[3];
  // "1234.5" needs six characters and there are three. As the standard has it, the pointer then
  // comes back as the end of the buffer.
  const auto written = compat::to_chars(text, text + sizeof text, 1234.5);
  EXPECT_EQ(written.ec, std::errc::value_too_large);
  EXPECT_EQ(written.ptr, text + sizeof text);
  // "0.25" is four characters, one more than fits.
  EXPECT_EQ(compat::to_chars(text, text + sizeof text, 0.25, std::chars_format::fixed).ec, std::errc::value_too_large);
}

TEST(FloatCharsTest, BitCastMatchesTheStandardOne) {
  for (const float value :
       {0.0f, -0.0f, 1.0f, -2.5f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()})
    EXPECT_EQ(compat::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(value));
  // An exponent field of 1023, the bias, with no fraction bits is 1.0.
  EXPECT_EQ(compat::bit_cast<double>(std::uint64_t{0x3FF0000000000000}), 1.0);
  // Checked while compiling, so the function must also work in constant expressions.
  static_assert(compat::bit_cast<std::uint32_t>(1.0f) == 0x3F800000u);
}

}  // namespace
