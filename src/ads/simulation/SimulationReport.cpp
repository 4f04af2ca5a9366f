/*
 * Lays out the outcome of all sessions as aligned text tables or as one JSON object. The slot
 * counts of the two pages are merged into a temporary sum for the "all" figures, which are not
 * stored in the report. The session and rewarded parts of the JSON come from their own reports,
 * while the rewarded table of the text is built here.
 */
#include "ads/simulation/SimulationReport.h"

#include "ads/simulation/ReportShare.h"

#include <spdlog/fmt/fmt.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The result is 13 characters wide while the count has at most 6 digits, which leaves 3 spaces in
// the tables' columns of 16.
std::string Cell(int count, int total) {
  return fmt::format("{:>6} {:>5.1f}%", count, 100.0 * ReportShare(count, total));
}

// Each column is measured against its own total, and the last is worked out from the summed
// counts, not from the two shares: 10 of 20 and 10 of 80 make 20 of 100, or 20%, where averaging
// 50% and 12.5% would give 31.25%.
std::string SlotRow(const char* label, int complete, int fail, const SlotReport& c, const SlotReport& f) {
  return fmt::format("  {:<28}{:>16}{:>16}{:>16}\n", label, Cell(complete, c.Total()), Cell(fail, f.Total()),
                     Cell(complete + fail, c.Total() + f.Total()));
}

std::string SlotsText(const SlotReport& complete, const SlotReport& fail) {
  SlotReport all = complete;
  all += fail;
  std::string text = fmt::format("Interstitial slots{:>28}{:>16}{:>16}\n", "level complete", "level fail", "all");
  for (AdSource source : kAdSources) {
    // This row holds slots whose waterfall ran and found no ad. Those that asked no waterfall have
    // the "no source" row below, so each slot falls in one row and the rows add up to the total.
    const std::string label = source == AdSource::none ? "none (nothing ready)" : AdSourceName(source);
    text += SlotRow(label.c_str(), complete.Served(source), fail.Served(source), complete, fail);
  }
  text += SlotRow("no source in the order", complete.noSource, fail.noSource, complete, fail);
  text += SlotRow("skipped (showAdFromIndex)", complete.skipped, fail.skipped, complete, fail);
  text += SlotRow("dropped (AdtoAdDelay)", complete.dropped, fail.dropped, complete, fail);
  // The width of 9 puts the first total under the counts, not under the percentages: 3 spaces of
  // padding and 6 digits of Cell. From there each column is 16 further on.
  text += fmt::format("  {:<28}{:>9}{:>16}{:>16}\n", "total", complete.Total(), fail.Total(), all.Total());
  text += "Waterfalls asked by the slots that passed both gates, and the source that served them:\n";
  bool any = false;
  for (AdSource first : kAdSources) {
    // Slots without a first source are counted in noSource, so no waterfall is listed for them.
    if (first == AdSource::none || all.Asked(first) == 0) continue;
    any = true;
    std::vector<std::string> served;
    for (AdSource source : kAdSources)
      if (all.Served(first, source) > 0)
        served.push_back(fmt::format("{} {}", source == AdSource::none ? "nothing ready" : AdSourceName(source),
                                     all.Served(first, source)));
    text += fmt::format("  {:<28}{:>6}: {}\n", fmt::format("{} first", AdSourceName(first)), all.Asked(first),
                        fmt::join(served, ", "));
  }
  return text + (any ? "" : "  none\n");
}

std::string RewardedText(const RewardedReport& r) {
  std::string text = fmt::format("Rewarded videos (resume after a crash): {} requests\n", r.requests);
  for (AdSource network : RewardedReport::kNetworks)
    text += fmt::format("  {:<28}{:>16}\n", AdSourceName(network), Cell(r.Served(network), r.requests));
  text += fmt::format("  {:<28}{:>16}\n", "toast (nothing ready)", Cell(r.toasts, r.requests));
  text += fmt::format("  {:<28}{:>16}\n", "nothing (no network asked)", Cell(r.nothing, r.requests));
  // Not a further outcome: the rows above split the requests between them, while this one counts
  // again those that were paid. Of 10 requests, 6 served, 3 toasts and 1 nothing make up the 10,
  // whether or not 5 were paid.
  text += fmt::format("  {:<28}{:>16}\n", "paid a resume", Cell(r.paidResumes, r.requests));
  return text;
}

}  // namespace

nlohmann::json SimulationReport::Json() const {
  SlotReport all = levelComplete;
  all += levelFail;
  // Won, lost and endedByCrash add up to the total, and gaveUp is a part of endedByCrash. Crashes
  // can outnumber races, since a resumed race may crash again.
  return {{"sessions", sessions},
          {"races",
           {{"total", races},
            {"won", won},
            {"lost", lost},
            {"endedByCrash", endedByCrash},
            {"gaveUp", gaveUp},
            {"crashes", crashes}}},
          {"slots", {{"levelComplete", levelComplete.Json()}, {"levelFail", levelFail.Json()}, {"all", all.Json()}}},
          {"sessionAds", sessionAds.Json()},
          {"rewarded", rewarded.Json()}};
}

std::string SimulationReport::Text() const {
  std::string text = fmt::format(
      "{} sessions, {} races: {} won, {} lost to the opponent, {} ended by a crash ({} given up); {} crashes\n\n",
      sessions, races, won, lost, endedByCrash, gaveUp, crashes);
  return text + SlotsText(levelComplete, levelFail) + "\n" + sessionAds.Text(sessions) + "\n" + RewardedText(rewarded);
}
