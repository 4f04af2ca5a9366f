/*
 * Checks that the rate and share flags are kept as integers under separate keys, through overloads
 * that read without an argument and write with one.
 */
#include "core/FreshPrefs.h"
#include "core/GameEnumsData.h"

#include <gtest/gtest.h>

namespace {

class GameEnumsDataTest : public FreshPrefs {};

TEST_F(GameEnumsDataTest, RateAndShareDoneAreSeparateIntegerKeysReadingZeroWhenMissing) {
  EXPECT_EQ(GameEnumsData::isRadeDone(), 0);
  EXPECT_EQ(GameEnumsData::isShareDone(), 0);

  GameEnumsData::isRadeDone(1);
  // Comparing stored values also compares their type.
  EXPECT_EQ(Prefs::Store().Get("ratedone"), StoredValue(1));
  EXPECT_FALSE(Prefs::HasKey("sharedone")) << "expected the rate flag alone to be written";
  EXPECT_EQ(GameEnumsData::isShareDone(), 0);

  GameEnumsData::isShareDone(1);
  EXPECT_EQ(Prefs::Store().Get("sharedone"), StoredValue(1));
  EXPECT_EQ(GameEnumsData::isRadeDone(), 1);
}

}  // namespace
