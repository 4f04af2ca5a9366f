/*
 * Derives the totals and shares of one kind of slot from a table of counts, with a row for the
 * source asked first and a column for the source that served. Sums along a column tell who served,
 * sums along a row how often a waterfall was asked. Slots that reached no waterfall are kept in
 * three separate counters.
 */
#include "ads/simulation/SlotReport.h"

#include "ads/simulation/ReportShare.h"

#include <numeric>

int SlotReport::Served(AdSource source) const {
  int served = 0;
  for (AdSource first : kAdSources) served += Served(first, source);
  return served;
}

// The row includes the column for no ad, so a waterfall that found nothing ready still counts as
// asked.
int SlotReport::Asked(AdSource first) const {
  const Counts& row = servedByWaterfall[static_cast<std::size_t>(first)];
  return std::accumulate(row.begin(), row.end(), 0);
}

int SlotReport::Asked() const {
  // Starts from noSource because those slots passed both gates too; Total builds on this sum and
  // would otherwise lose them.
  int asked = noSource;
  for (AdSource first : kAdSources) asked += Asked(first);
  return asked;
}

AdSource SlotReport::FirstAskedBy(int entry) {
  switch (entry) {
    case 0: return AdSource::NetworkA;
    case 1: return AdSource::NetworkB;
    case 2: return AdSource::NetworkC;
    case 3: return AdSource::inHouse;
    // Takes -1 and any other unlisted number; SlotTracker::FileRun then files the slot under
    // noSource.
    default: return AdSource::none;
  }
}

// A counter added to the struct must be added here as well, or the merged "all" figures will lack
// it.
SlotReport& SlotReport::operator+=(const SlotReport& other) {
  for (AdSource first : kAdSources)
    for (AdSource source : kAdSources) Served(first, source) += other.Served(first, source);
  skipped += other.skipped;
  dropped += other.dropped;
  noSource += other.noSource;
  return *this;
}

nlohmann::json SlotReport::Json() const {
  // One divisor for all the shares, skipped and dropped slots included, so a source's share is of
  // the slots made, not of those that asked a waterfall.
  const int total = Total();
  nlohmann::json servedJson = nlohmann::json::object();
  nlohmann::json shares = nlohmann::json::object();
  nlohmann::json waterfalls = nlohmann::json::object();
  for (AdSource source : kAdSources) {
    servedJson[AdSourceName(source)] = Served(source);
    shares[AdSourceName(source)] = ReportShare(Served(source), total);
  }
  for (AdSource first : kAdSources) {
    if (first == AdSource::none) continue;
    nlohmann::json by = nlohmann::json::object();
    for (AdSource source : kAdSources) by[AdSourceName(source)] = Served(first, source);
    waterfalls[AdSourceName(first)] = {{"asked", Asked(first)}, {"served", std::move(by)}};
  }
  shares["skipped"] = ReportShare(skipped, total);
  shares["dropped"] = ReportShare(dropped, total);
  shares["noSource"] = ReportShare(noSource, total);
  return {{"total", total},
          {"served", std::move(servedJson)},
          {"skipped", skipped},
          {"dropped", dropped},
          {"noSource", noSource},
          {"shares", std::move(shares)},
          {"waterfalls", std::move(waterfalls)}};
}
