/*
 * Draws 64 fills at even odds from a freshly seeded simulated network and compares the sequences:
 * the same network and seed must repeat theirs, while another seed or another network must give a
 * different one.
 */
#include "platform/ads/NetworkSimulation.h"

#include "platform/ads/AdCallbackWorker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NetworkSimulationTest : public ::testing::Test {
protected:
  std::vector<bool> Draws(AdNetworkId id, std::uint32_t seed) {
    // A new network for every call, so no draw carries over from an earlier sequence.
    NetworkSimulation network(id, timeline, callbacks, screen);
    network.SeedFills(seed);
    std::vector<bool> draws;
    // At this length two unrelated sequences would agree by chance only once in 2^64.
    for (int i = 0; i < 64; ++i) draws.push_back(network.DrawFill(0.5));
    return draws;
  }

  AdTimeline timeline{0};
  AdCallbackWorker callbacks;
  AdScreen screen;
};

TEST_F(NetworkSimulationTest, SeededFillsRepeatPerSeedAndDifferPerNetworkAndSeed) {
  const std::vector<bool> draws = Draws(AdNetworkId::NetworkA, 7);
  EXPECT_EQ(Draws(AdNetworkId::NetworkA, 7), draws) << "expected the same seed to draw the same fills";
  EXPECT_NE(Draws(AdNetworkId::NetworkA, 8), draws) << "expected another seed to draw other fills";
  EXPECT_NE(Draws(AdNetworkId::NetworkB, 7), draws) << "expected each network its own fills";
}

}  // namespace
