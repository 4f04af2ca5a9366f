/*
 * Checks the rules that turn configuration numbers into decisions: which levels a list names,
 * which float entries count as whole numbers, and when the menu advertisement shows. The tests are
 * tables of inputs and expected answers, run on the values class alone, with no engine or
 * download.
 */
#include "promo/AdsetupValues.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct LevelCase {
  std::vector<float> levels;
  int level;
  bool listed;
};

TEST(AdsetupValuesTest, OnlyTheFirstThreeEntriesListLevelsComparedAsDecimals) {
  // The list {4, 8, 12, 16} shows the cut after three entries: 12 is third and counts, 16 is
  // fourth and does not.
  const LevelCase cases[] = {
      {{3, 6, 9}, 3, true},       {{3, 6, 9}, 6, true},        {{3, 6, 9}, 9, true}, {{3, 6, 9}, 4, false},
      {{4, 8, 12, 16}, 12, true}, {{4, 8, 12, 16}, 16, false}, {{2.0f}, 2, true},    {{2.5f}, 2, false},
      {{5, 10}, 10, true},        {{5, 10}, 15, false},        {{}, 1, false},       {{}, 0, false},
      {{-1}, -1, true},
  };
  for (const LevelCase& c : cases) {
    EXPECT_EQ(AdsetupValues::ListsLevel(c.levels, c.level), c.listed)
        << "level " << c.level << " in a list of " << c.levels.size() << ": expected "
        << (c.listed ? "listed" : "not listed");
  }
}

TEST(AdsetupValuesTest, OnlyWholeEntriesWithinIntNameANumber) {
  // Floats near the int limits are 128 or 256 apart. 2147483520 is the last float below 2^31 and
  // fits; 2147483648 is 2^31 itself and does not. At the other end -2^31 fits and its lower
  // neighbour -2147483904 does not.
  const std::pair<float, std::optional<int>> cases[] = {
      {0.0f, 0},
      {3.0f, 3},
      {-1.0f, -1},
      {-0.0f, 0},
      {2.5f, std::nullopt},
      {-0.5f, std::nullopt},
      {2147483520.0f, 2147483520},
      {2147483648.0f, std::nullopt},
      {-2147483648.0f, -2147483647 - 1},
      {-2147483904.0f, std::nullopt},
      {3.2e10f, std::nullopt},
      {std::numeric_limits<float>::infinity(), std::nullopt},
      {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
  };
  for (const auto& [entry, whole] : cases) {
    const std::optional<int> got = AdsetupValues::WholeEntry(entry);
    EXPECT_EQ(got, whole) << "entry " << entry << ": expected " << (whole ? std::to_string(*whole) : "none") << ", got "
                          << (got ? std::to_string(*got) : "none");
  }
}

TEST(AdsetupValuesTest, OnlyMenuAdActiveExactlyOneShowsTheMenuAdvertisement) {
  // The first element spells out std::pair so that the braced ones after it take the same type.
  for (const auto& [active, shows] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}, {10, false}}) {
    AdsetupValues values;
    values.MenuAdActive = active;
    EXPECT_EQ(values.ShowsMenuAd(), shows) << "MenuAdActive " << active;
  }
}

}  // namespace
