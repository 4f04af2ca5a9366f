// Binding, raising and unbinding an ad network's event.
#include "platform/ads/AdEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Binds handlers to an AdEvent, raises it and checks who was called and in what order. Add returns
// an id, and Remove takes that id to unbind the handler, either between raises or from inside a
// running one.
TEST(AdEventTest, HandlersRunInBindingOrderUntilRemoved) {
  AdEvent<const std::string&> event;
  std::vector<std::string> calls;
  const int first = event.Add([&calls](const std::string& text) { calls.push_back("first " + text); });
  event.Add([&calls](const std::string& text) { calls.push_back("second " + text); });
  event.Raise("x");
  event.Remove(first);
  event.Raise("y");
  EXPECT_EQ(calls, (std::vector<std::string>{"first x", "second x", "second y"}));
}

TEST(AdEventTest, AHandlerRemovedDuringARaiseIsNotCalledAfterwards) {
  AdEvent<> event;
  std::vector<std::string> calls;
  int second = 0;
  int self = 0;
  // Both ids are captured by reference because they are assigned after this handler is written.
  // The handler removes a later handler and itself in the middle of the raise.
  self = event.Add([&] {
    calls.push_back("first");
    event.Remove(second);
    event.Remove(self);
  });
  second = event.Add([&calls] { calls.push_back("second"); });
  event.Add([&calls] { calls.push_back("third"); });
  // The first raise calls first, skips the removed second and still reaches third; the next raise
  // finds third alone.
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

}  // namespace
