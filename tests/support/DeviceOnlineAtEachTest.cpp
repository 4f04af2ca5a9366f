// Every test starts with the device online, as a launch does: a test that takes the device offline
// leaves no trace in the next one.
#include "platform/os/Device.h"

#include <gtest/gtest.h>

namespace {

class DeviceOnlineAtEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
};

[[maybe_unused]] const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new DeviceOnlineAtEachTest);
  return true;
}();

}  // namespace
