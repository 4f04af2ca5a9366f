// The fixed layer names and masks.
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

namespace {

// Layer 3 is a valid number without a name, while 32 and -1 are out of range; all three give the
// empty string. That string in turn must not find layer 3.
TEST(LayerMask, NamesAndNumbers) {
  EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 11);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("obstacle"), -1) << "names are matched exactly";
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(LayerMask::LayerToName(11), "Obstacle");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

// Layer n is bit n: 1 << 11 = 2048, and Default (0) with Water (4) gives 1 + 16 = 17. An unknown
// name adds no bit.
TEST(LayerMask, MasksOfNames) {
  EXPECT_EQ(LayerMask::GetMask({"Obstacle"}).value, 2048u);
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nowhere"}).value, 0b10001u);
  const LayerMask obstacles = LayerMask::GetMask({"Obstacle"});
  EXPECT_TRUE(obstacles.Contains(11));
  EXPECT_FALSE(obstacles.Contains(0));
  // Needs a range check, since shifting a 32-bit value by 32 is undefined in C++.
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
  EXPECT_TRUE(LayerMask::Everything().Contains(31));
  EXPECT_EQ(LayerMask::Of(31).value, 0x80000000u);
}

}  // namespace
