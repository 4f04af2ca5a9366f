// The --ads option: good values change exactly what they name, bad ones say what is wrong.
#include "platform/ads/AdsOption.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Parses an --ads text and applies it to fresh default settings, so a test sees exactly what the
// option changed. AdsOption::Parse gives either an option or an error text, and ApplyTo writes the
// option's values into the settings. The first test goes through this helper, where a refused text
// counts as a failure; the second calls Parse itself and compares the error word for word.
AdNetworksSettings Applied(const std::string& text) {
  auto parsed = AdsOption::Parse(text);
  if (const auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << "'" << text << "' refused: " << *error;
  AdNetworksSettings settings;
  if (const auto* option = std::get_if<AdsOption>(&parsed)) option->ApplyTo(settings);
  return settings;
}

// A network may be named in more than one part, and the parts apply from left to right:
// "A:latency=1;A:latency=2" ends with 2, and "B:fail=503;B:fail=none" ends with no failure. Giving
// one key twice within a single part is refused instead, as the next test shows.
TEST(AdsOptionTest, GoodOptionsSetWhatTheyName) {
  const AdNetworkSettings defaults;
  struct Case {
    const char* text;
    std::function<bool(const AdNetworksSettings&)> holds;
  } cases[] = {
      {"A:fill=1,latency=0.5;B:fill=0",
       [](const AdNetworksSettings& s) {
         // A semicolon parts the networks, a comma the settings of one network.
         return s.For(AdNetworkId::NetworkA).latency == 0.5 && s.For(AdNetworkId::NetworkB).fill == 0 &&
                s.For(AdNetworkId::NetworkA).fill == 1;
       }},
      {"NetworkC:fill=0.25", [](const AdNetworksSettings& s) { return s.For(AdNetworkId::NetworkC).fill == 0.25; }},
      {" A : viewer = skip , watch = 3 ",
       [](const AdNetworksSettings& s) {
         // Blanks around the network, the keys and the values are dropped.
         return s.For(AdNetworkId::NetworkA).viewer == ViewerAction::skip && s.For(AdNetworkId::NetworkA).watch == 3;
       }},
      {"B:fail=500:Server error",
       [](const AdNetworksSettings& s) {
         // Only the first colon ends the network's name; the one in "500:Server error" belongs to
         // the value, and so does the blank in its text.
         return s.For(AdNetworkId::NetworkB).failure == AdError{500, "Server error"};
       }},
      {"B:fail=503",
       [](const AdNetworksSettings& s) {
         // A code without a text gets the message "Load failed".
         return s.For(AdNetworkId::NetworkB).failure == AdError{503, "Load failed"};
       }},
      {"B:fail=503;B:fail=none", [](const AdNetworksSettings& s) { return !s.For(AdNetworkId::NetworkB).failure; }},
      {"A:latency=1;A:latency=2",
       [](const AdNetworksSettings& s) { return s.For(AdNetworkId::NetworkA).latency == 2; }},
      {"C:viewer=click;C:viewer=close",
       [](const AdNetworksSettings& s) { return s.For(AdNetworkId::NetworkC).viewer == ViewerAction::close; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds(Applied(c.text))) << "'" << c.text << "' did not set what it names";

  // Networks an option does not name keep their defaults.
  const AdNetworkSettings untouched = Applied("A:fill=0").For(AdNetworkId::NetworkC);
  EXPECT_EQ(untouched.fill, defaults.fill);
  EXPECT_EQ(untouched.latency, defaults.latency);
  EXPECT_FALSE(untouched.failure);
}

// Errors give the network's full name even where the option used the short one, and quote the
// offending piece as it was written. "A" and "A:" get the same answer, since neither holds a
// setting. An empty part is an error even at the very end, as in "A:fill=1;". "inf" is refused for
// a time, though number parsers commonly accept it, and "500:" is refused because a colon must be
// followed by a text.
TEST(AdsOptionTest, BadOptionsAreRefusedSayingWhy) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "no network given: write NETWORK:KEY=VALUE,... like A:fill=1,latency=0.5;B:fill=0"},
      {"D:fill=1", "unknown network 'D' in 'D:fill=1' (A, B or C)"},
      {"A", "NetworkA has no settings: write A:KEY=VALUE,... like A:fill=1,latency=0.5;B:fill=0"},
      {"A:", "NetworkA has no settings: write A:KEY=VALUE,... like A:fill=1,latency=0.5;B:fill=0"},
      {"A:fill=1;", "an empty part between ';' in 'A:fill=1;'"},
      {"A:fill", "NetworkA: 'fill' is not KEY=VALUE"},
      {"A:fill=1,,latency=1", "NetworkA: '' is not KEY=VALUE"},
      {"A:fill=2", "NetworkA: fill must be a number from 0 to 1, not '2'"},
      {"B:fill=half", "NetworkB: fill must be a number from 0 to 1, not 'half'"},
      {"C:latency=-1", "NetworkC: latency must be a number of seconds from 0, not '-1'"},
      {"C:watch=inf", "NetworkC: watch must be a number of seconds from 0, not 'inf'"},
      {"A:viewer=dance", "NetworkA: viewer must be watch, skip, close or click, not 'dance'"},
      {"A:fail=oops",
       "NetworkA: fail must be none or CODE[:TEXT] with a whole-number CODE (like fail=500:Server error), not 'oops'"},
      {"A:fail=500:",
       "NetworkA: fail must be none or CODE[:TEXT] with a whole-number CODE (like fail=500:Server error), not '500:'"},
      {"A:fill=1,fill=0", "NetworkA: 'fill' is given twice in 'A:fill=1,fill=0'"},
      {"B:fail=503, fail = none", "NetworkB: 'fail' is given twice in 'B:fail=503, fail = none'"},
      {"A:colour=red", "NetworkA: unknown setting 'colour' (fill, latency, watch, viewer, fail)"},
  };
  for (const Case& c : cases) {
    const auto parsed = AdsOption::Parse(c.text);
    const auto* error = std::get_if<std::string>(&parsed);
    // Stops the test here, since the next line reads through the pointer.
    ASSERT_NE(error, nullptr) << "expected '" << c.text << "' to be refused";
    EXPECT_EQ(*error, c.error) << "for '" << c.text << "'";
  }
}

}  // namespace
