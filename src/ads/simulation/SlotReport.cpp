/*
 * Adds up and exports the outcomes of one kind of slot, held as two arrays indexed by the source's
 * numeric value plus two counters for the slots stopped at a gate.
 */
#include "ads/simulation/SlotReport.h"

#include "ads/simulation/ReportShare.h"

#include <numeric>

// Sums what was served, including "none", not the waterfalls. A slot still waiting for the
// in-house popup is therefore missing here and from Total until the tracker settles it.
int SlotReport::Asked() const { return std::accumulate(served.begin(), served.end(), 0); }

AdSource SlotReport::FirstAskedBy(int entry) {
  switch (entry) {
    case 0: return AdSource::NetworkA;
    case 1: return AdSource::NetworkB;
    case 2: return AdSource::NetworkC;
    case 3: return AdSource::inHouse;
    default: return AdSource::none;
  }
}

SlotReport& SlotReport::operator+=(const SlotReport& other) {
  for (std::size_t i = 0; i < served.size(); ++i) served[i] += other.served[i];
  for (std::size_t i = 0; i < waterfalls.size(); ++i) waterfalls[i] += other.waterfalls[i];
  skipped += other.skipped;
  dropped += other.dropped;
  return *this;
}

nlohmann::json SlotReport::Json() const {
  const int total = Total();
  nlohmann::json servedJson = nlohmann::json::object();
  nlohmann::json shares = nlohmann::json::object();
  nlohmann::json asked = nlohmann::json::object();
  // Each source gets its key even at zero, so the document keeps the same shape whatever happened.
  // Served, skipped and dropped shares all divide by the same total.
  for (AdSource source : kAdSources) {
    servedJson[AdSourceName(source)] = Served(source);
    shares[AdSourceName(source)] = ReportShare(Served(source), total);
    asked[AdSourceName(source)] = Asked(source);
  }
  shares["skipped"] = ReportShare(skipped, total);
  shares["dropped"] = ReportShare(dropped, total);
  return {{"total", total},     {"served", std::move(servedJson)}, {"skipped", skipped},
          {"dropped", dropped}, {"shares", std::move(shares)},     {"waterfalls", std::move(asked)}};
}
