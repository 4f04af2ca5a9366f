/*
 * Reduces the samples of all sessions to mean, minimum and maximum, once as JSON for programs and
 * once as sentences for people. Both forms take their figures from SpreadOf, so they agree. A list
 * without samples never reaches the output as a measured gap or slot: the JSON gives null, and the
 * text uses another sentence or leaves the part out.
 */
#include "ads/simulation/SessionAdsReport.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <numeric>

namespace {

template <class Number>
struct Spread {
  double mean = 0;
  Number min{}, max{};
};

// The early return is needed because minmax_element on an empty list gives the end iterator, which
// must not be dereferenced, and the mean would divide by zero. The sum starts from 0.0 so that
// whole numbers are added as doubles: 1 and 2 give 1.5, not 1.
template <class Number>
Spread<Number> SpreadOf(const std::vector<Number>& values) {
  if (values.empty()) return {};
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  return {std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()), *min, *max};
}

template <class Number>
nlohmann::json SpreadJson(const std::vector<Number>& values) {
  if (values.empty()) return nullptr;
  const Spread<Number> spread = SpreadOf(values);
  return {{"mean", spread.mean}, {"min", spread.min}, {"max", spread.max}};
}

std::string BlockedText(const char* network, const SessionAdsReport::Blocked& blocked, int sessions) {
  // SlotTracker::Finish raises the session count and adds a first slot together, so past this
  // check the list has at least one entry.
  if (blocked.sessions == 0) return {};
  const Spread<int> at = SpreadOf(blocked.firstSlots);
  return fmt::format(
      "  {} failed to load an interstitial and stayed blocked for the rest of the session in {} of {} "
      "sessions, found so at slot {:.1f} on average (slot {} at the earliest, {} at the latest): a "
      "failed load keeps its request pending, so no {} interstitial is asked for again\n",
      network, blocked.sessions, sessions, at.mean, at.min, at.max, network);
}

}  // namespace

nlohmann::json SessionAdsReport::Json() const {
  const auto blocked = [](const Blocked& b) {
    return nlohmann::json{{"sessions", b.sessions}, {"firstSlot", SpreadJson(b.firstSlots)}};
  };
  nlohmann::json between = SpreadJson(secondsBetweenAds);
  // Indexing a null value by key would turn it into an object holding only a count, so null is
  // left as it is.
  if (!between.is_null()) between["count"] = secondsBetweenAds.size();
  return {{"adsPerSession", SpreadJson(adsPerSession)},
          {"secondsBetweenAds", std::move(between)},
          {"blocked", {{"NetworkA", blocked(networkABlocked)}, {"NetworkC", blocked(networkCBlocked)}}},
          {"networkANeverRequested", networkANeverRequested}};
}

std::string SessionAdsReport::Text(int sessions) const {
  const Spread<int> perSession = SpreadOf(adsPerSession);
  std::string text = fmt::format("Interstitials a session showed: {:.1f} on average ({} to {})\n", perSession.mean,
                                 perSession.min, perSession.max);
  // A session with n ads adds n - 1 gaps: ads at 10, 70 and 150 s add 60 and 80, while one ad adds
  // none.
  if (secondsBetweenAds.empty()) {
    text += "Time between two of them: no session showed two\n";
  } else {
    const Spread<double> gap = SpreadOf(secondsBetweenAds);
    text += fmt::format("Time between two of them: {:.1f} s on average ({:.1f} s to {:.1f} s, {} gaps)\n", gap.mean,
                        gap.min, gap.max, secondsBetweenAds.size());
  }
  const std::string blocked =
      BlockedText("NetworkA", networkABlocked, sessions) + BlockedText("NetworkC", networkCBlocked, sessions);
  std::string never;
  if (networkANeverRequested > 0)
    never = fmt::format(
        "  NetworkA was never requested in {} of {} sessions: its first request comes from a race "
        "start whose ads-order entry is 0\n",
        networkANeverRequested, sessions);
  if (!blocked.empty() || !never.empty()) text += "Why a network served nothing:\n" + blocked + never;
  return text;
}
