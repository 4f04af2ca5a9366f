/*
 * Gives CheckNumber texts below a minimum and compares the whole message, which quotes the limit
 * in plain digits (1e6 as 1000000, 0.25 with its fraction) and the refused text as written. A
 * number wrongly accepted shows up as "no problem".
 */
#include "platform/automation/ScriptCommands.h"

#include <gtest/gtest.h>

namespace {

// A limit reads as a script would write it, whole or not.
TEST(ScriptCommandsTest, ANumberBelowItsLimitNamesTheLimitAsWritten) {
  struct Case {
    double minimum;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {0, "-1", "N must be at least 0, not '-1'"},       {10, "9.5", "N must be at least 10, not '9.5'"},
      {-3, "-4", "N must be at least -3, not '-4'"},     {0.25, "0.1", "N must be at least 0.25, not '0.1'"},
      {1e6, "1", "N must be at least 1000000, not '1'"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> problem = CheckNumber(c.text, "N", c.minimum);
    EXPECT_EQ(problem.value_or("no problem"), c.message) << "for " << c.text << " below " << c.minimum;
  }
}

}  // namespace
