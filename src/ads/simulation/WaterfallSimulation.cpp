/*
 * Draws each session's plan and then its fill seed from one generator, so a changed number or
 * order of draws alters all later sessions.
 */
#include "ads/simulation/WaterfallSimulation.h"

#include "ads/simulation/SessionRun.h"

#include <random>

SimulationReport WaterfallSimulation::Run() const {
  SimulationReport report;
  std::mt19937 random(config_.seed);
  for (int session = 0; session < config_.sessions; ++session) {
    const SessionPlan plan = SessionPlan::Draw(config_.mix, random);
    const auto fillSeed = static_cast<std::uint32_t>(random());
    SessionRun(config_, fillSeed).Play(plan, report);
  }
  return report;
}
