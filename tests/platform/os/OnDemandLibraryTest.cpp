// A library loaded at its first call: found, its functions forwarded; missing, the fallback answers
// and the failure names the library.
#include "platform/os/OnDemandLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A stand-in of the kind the forwarders are, for a function of the C library's maths; never called.
double Hypotenuse(double /*x*/, double /*y*/) { return -2.0; }

TEST(OnDemandLibraryTest, LoadsAtTheFirstCallAndForwardsToTheRealFunction) {
  OnDemandLibrary maths("libm.so.6", "maths");
  EXPECT_FALSE(maths.Loaded()) << "nothing is loaded before a function is asked for";
  const double length = OnDemandLibrary::Forward<&Hypotenuse>(maths, "hypot", -1.0, 3.0, 4.0);
  EXPECT_DOUBLE_EQ(length, 5.0);
  EXPECT_TRUE(maths.Loaded());
  EXPECT_TRUE(maths.Failure().empty());
  EXPECT_EQ(maths.Function("no_such_function_here"), nullptr);
  EXPECT_NE(maths.Failure().find("no_such_function_here"), std::string::npos) << maths.Failure();
}

TEST(OnDemandLibraryTest, AMissingLibraryAnswersTheFallbackAndSaysWhy) {
  OnDemandLibrary missing("libno-such-library.so.9", "nothing");
  EXPECT_EQ(missing.Function("hypot"), nullptr);
  EXPECT_FALSE(missing.Loaded());
  EXPECT_NE(missing.Failure().find("libno-such-library.so.9 could not be loaded"), std::string::npos)
      << missing.Failure();
  EXPECT_EQ(missing.Function("hypot"), nullptr) << "a failed load is not tried again and again";
}

}  // namespace
