/*
 * Describes in plain text what a configuration document would make the game do. OfText runs the
 * real AdsetupParser with hooks that only record the delay and the pictures, so a report fetches
 * nothing; OfFailedDownload leaves the values in their initial state. Text then joins three parts:
 * where reading stopped, what each row holds, and the behaviour that follows from the values. The
 * helpers before them replay the game's rules for orders, levels and pauses, and must change
 * together with those rules.
 */
#include "promo/AdsetupReport.h"

#include "ads/InHouseAds.h"
#include "platform/xml/StrictNumbers.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace {

// An empty list means it was never cut: the parser refuses an empty text, so a list that was read
// has at least one entry.
template <class Number>
std::string ListText(const std::vector<Number>& entries) {
  return entries.empty() ? std::string("absent") : fmt::format("[{}]", fmt::join(entries, ", "));
}

// What an interstitial or rewarded order entry asks for.
std::string SourceName(float entry, bool internalAllowed) {
  // Entries are decimals compared exactly, so 1.0 names a source while 1.5 falls through to "no
  // source", as does 3 where internal ads are not allowed.
  if (entry == 0.0f) return "NetworkA";
  if (entry == 1.0f) return "NetworkB";
  if (entry == 2.0f) return "NetworkC";
  if (entry == 3.0f && internalAllowed) return "internal ads";
  return fmt::format("no source (entry {})", entry);
}

// The sources an order asks in turn: the cursor runs over its first `positions` entries.
std::string OrderText(const std::vector<float>& order, std::size_t positions, bool internalAllowed) {
  if (order.empty()) return "no order, so no source is ever asked";
  std::vector<std::string> turns;
  // Runs over the positions, not the entries, so a short order shows its gaps. For {0, 3} with 4
  // positions and internal ads allowed: "1 NetworkA, 2 internal ads, 3 no source (no entry), 4 no
  // source (no entry)".
  for (std::size_t i = 0; i < positions; ++i)
    turns.push_back(
        fmt::format("{} {}", i + 1,
                    i < order.size() ? SourceName(order[i], internalAllowed) : std::string("no source (no entry)")));
  std::string text = fmt::format("{}, then from the first again", fmt::join(turns, ", "));
  // The wording knows two cases, 4 positions and otherwise 3; another count needs its own word
  // here.
  if (order.size() > positions)
    text += fmt::format("; entries after the {} are never used", positions == 4 ? "fourth" : "third");
  return text;
}

std::string LevelsText(const std::vector<float>& levels) {
  if (levels.empty()) return "never (no level list)";
  std::vector<std::string> listed;
  // Only the first three entries are looked at, and fewer when the list is shorter.
  const std::size_t consulted = std::min<std::size_t>(levels.size(), 3);
  for (std::size_t i = 0; i < consulted; ++i) {
    // An entry that WholeEntry gives no level for is still listed, as written, so that its author
    // can find it.
    if (const std::optional<int> level = AdsetupValues::WholeEntry(levels[i]))
      listed.push_back(fmt::format("{}", *level));
    else
      listed.push_back(fmt::format("{} (matches no level)", levels[i]));
  }
  std::string text =
      fmt::format("1 s after completing level {} (when online and not yet done)", fmt::join(listed, ", "));
  if (levels.size() > 3) text += "; entries after the third are never consulted";
  return text;
}

// The pause after an interstitial slot lasts the mediator's timer, and at least 1 s. The timer takes
// adDelay at the mediator's first frame, before any document is read, so it starts at 0; it holds
// adDelay from the first NetworkA request on (a race start whose ads-order entry is 0; before the
// first pause the cursor is at the first entry) and after every pause.
std::string PauseText(int adDelay, const std::vector<float>& order) {
  // With the floor of 1 s, a delay of 1, 0 or below makes no difference, nor does the order of the
  // sources.
  if (adDelay <= 1) return "at least 1 s apart";
  if (!order.empty() && order.front() == 0.0f) return fmt::format("at least {} s apart", adDelay);
  return fmt::format(
      "at least {} s apart, except that the run's first pause lasts 1 s (the ads order does not "
      "start with NetworkA, whose first request sets the pause)",
      adDelay);
}

// "1.5 s", or "at once" for no delay or a negative one (named, so its author sees it was read).
std::string DelayText(float seconds, const char* attribute) {
  if (seconds > 0.0f) return fmt::format("{} s", seconds);
  if (seconds == 0.0f) return "at once";
  return fmt::format("at once ({} {})", attribute, seconds);
}

// Which in-house pictures the remote order shows, opening after opening, with `pictures` of them: the
// cursor runs over one position more than there are pictures; a position whose entry names no picture
// shows the next picture in turn instead.
std::string InHouseOrderText(const std::vector<int>& order, int pictures) {
  // Must come first: the replay below takes a remainder by `pictures`, which may not be 0.
  if (pictures == 0) return "by the order, but the game has no in-house pictures";
  const int positions = pictures + 1;
  std::vector<std::string> fallbacks;
  // This pass only names the positions without a usable entry, counted from 1 for the reader; the
  // next one works out the pictures.
  for (int position = 0; position < positions; ++position) {
    const auto at = static_cast<std::size_t>(position);
    if (at >= order.size())
      fallbacks.push_back(fmt::format("position {} (no entry)", position + 1));
    else if (order[at] < 0 || order[at] >= pictures)
      fallbacks.push_back(fmt::format("entry {} ({}, no such picture)", position + 1, order[at]));
  }
  std::vector<int> shown;
  int inTurn = 0;
  // Two rounds are replayed because `inTurn` carries over, so the second can differ from the
  // first. With 3 pictures and the order {2, 0, 5} there are 4 positions: the first round shows 2,
  // 0, 0, 1 and the second 2, 0, 2, 0.
  for (int opening = 0; opening < 2 * positions; ++opening) {
    const auto at = static_cast<std::size_t>(opening % positions);
    const bool valid = at < order.size() && order[at] >= 0 && order[at] < pictures;
    if (valid) {
      shown.push_back(order[at]);
    } else {
      // Only a fallback advances the turn; a valid entry leaves it alone, even when it shows the
      // same picture.
      shown.push_back(inTurn);
      inTurn = (inTurn + 1) % pictures;
    }
  }
  std::string text = fmt::format(
      "by the order {} over {} pictures (0 to {}); the cursor has {} positions, then starts "
      "again",
      ListText(order), pictures, pictures - 1, positions);
  if (order.size() > static_cast<std::size_t>(positions))
    text += fmt::format(" (entries after the {}th are never used)", positions);
  if (!fallbacks.empty())
    text += fmt::format("; {} show{} the pictures in turn instead", fmt::join(fallbacks, ", "),
                        fallbacks.size() == 1 ? "s" : "");
  text += fmt::format("; the first {} openings show {}", shown.size(), fmt::join(shown, ", "));
  return text;
}

}  // namespace

// The hooks and the parser refer to the local report, which works because the parser is a
// temporary and reading ends before the return.
AdsetupReport AdsetupReport::OfText(std::string_view text) {
  AdsetupReport report;
  AdsetupHooks hooks;
  hooks.adDelay = [&report](int seconds) { report.adDelay_ = seconds; };
  hooks.picture = [&report](const AdsetupPictureStart& start, const std::string& url) {
    // The start is kept by address, so the entries AdsetupPictureStarts yields must outlive the
    // report.
    report.pictures_.emplace_back(&start, url);
  };
  report.outcome_ = AdsetupParser(report.values_, std::move(hooks)).Read(text);
  return report;
}

// The outcome stays at its default with 0 rows read, so RowsText marks the rows "not read" and
// StartUpText describes the initial values.
AdsetupReport AdsetupReport::OfFailedDownload(std::string error) {
  AdsetupReport report;
  report.downloadError_ = std::move(error);
  return report;
}

std::string AdsetupReport::Text() const { return StopText() + "\n" + RowsText() + "\n" + StartUpText(); }

std::string AdsetupReport::RowsText() const {
  std::string text = "Values, in the order the game reads them:\n";
  for (const AdsetupRow& row : AdsetupRows())
    text +=
        fmt::format("  {:>2}  {}/{} -> {}: {}\n", row.number, row.element, row.attribute, row.storedIn, RowValue(row));
  return text;
}

std::string AdsetupReport::RowValue(const AdsetupRow& row) const {
  // Goes by the last row taken, not by the fault. A row whose list failed to cut still shows its
  // text, as in "3_x" -> absent.
  if (row.number > outcome_.lastRowRead) return "not read";
  return std::visit(
      [&](const auto& destination) -> std::string {
        using D = std::decay_t<decltype(destination)>;
        // The destinations have different members, so the branches must be chosen at compile time:
        // a plain if would not compile. A new kind of destination lands in the last branch unless
        // it gets its own, and that one needs `text` and `entries`.
        if constexpr (std::is_same_v<D, AdsetupText>)
          return fmt::format("\"{}\"", values_.*destination.field);
        else if constexpr (std::is_same_v<D, AdsetupMediatorDelay>)
          return fmt::format("{}", adDelay_.value_or(0));
        else if constexpr (std::is_same_v<D, AdsetupInteger> || std::is_same_v<D, AdsetupDecimal>)
          return fmt::format("{}", values_.*destination.field);
        else
          return fmt::format("\"{}\" -> {}", values_.*destination.text, ListText(values_.*destination.entries));
      },
      row.destination);
}

std::string AdsetupReport::StopText() const {
  // Tested first because a failed download leaves no fault either, and would otherwise be reported
  // as all rows read.
  if (!downloadError_.empty())
    return fmt::format(
        "The download failed ({}): nothing is saved or read, and every value keeps its initial "
        "state (numbers 0, texts empty, lists absent).\n",
        downloadError_);
  if (!outcome_.fault) return fmt::format("All {} rows were read.\n", AdsetupRows().size());
  // Row 1 sits at index 0, so the table must be in number order without gaps. A fault must name
  // row 1 or later, as 0 would wrap to a huge index; the parser names row 1 even for a text that
  // is no document.
  const AdsetupRow& row = AdsetupRows()[static_cast<std::size_t>(outcome_.fault->row) - 1];
  std::string text = fmt::format("Reading stops at row {} ({}/{}): {}.\n", row.number, row.element, row.attribute,
                                 outcome_.fault->reason);
  text += fmt::format("Values after row {} keep their initial state; picture downloads already started go on.\n",
                      outcome_.lastRowRead);
  return text;
}

std::string AdsetupReport::StartUpText() const {
  // After a fault this mixes values that were read with initial ones, which is the state the game
  // would start from.
  const AdsetupValues& v = values_;
  std::string text = "At start-up the game will:\n";
  if (v.ShowsMenuAd())
    text +=
        "  - hand over 5 s after the download with the menu advertisement: CheckMenuAd 1 s later, the menu "
        "scene at once if the menu picture has arrived (else 8 s later), the advertisement menuAdDelay "
        "(1.2 s) after the menu scene opens; the back key opens the exit page while online\n";
  else
    text += fmt::format(
        "  - open the menu scene 5 s after the download, without a menu advertisement (MenuAdActive "
        "{}, not 1); the back key does nothing\n",
        v.MenuAdActive);
  // Holds the downloads announced before any fault, in the order they were announced.
  if (pictures_.empty()) {
    text += "  - fetch no pictures\n";
  } else {
    for (const auto& [start, url] : pictures_) text += fmt::format("  - fetch the {} from {}\n", start->name, url);
  }
  // The value is kept as text, and one that is no whole number counts as 0, which skips nothing.
  // "3" gives "the first 2 ad slots", "2" gives "the first ad slot", and 1 or less prints the raw
  // text in quotes.
  const int threshold = ParseWholeNumber(v.showAdFromIndex).value_or(0);
  text +=
      threshold > 1
          ? fmt::format("  - show nothing in the first {} of a run (showAdFromIndex {})\n",
                        threshold == 2 ? std::string("ad slot") : fmt::format("{} ad slots", threshold - 1), threshold)
          : fmt::format("  - skip no ad slot (showAdFromIndex \"{}\")\n", v.showAdFromIndex);
  // When the delay's row was not reached, 0 stands in and the text says "at least 1 s apart".
  text += fmt::format("  - try an interstitial {} after a level-complete page and {} after a level-fail page, {}\n",
                      DelayText(v.LC_delay, "LC_Delay"), DelayText(v.LF_Delay, "LF_Delay"),
                      PauseText(adDelay_.value_or(0), v.adsOrderData));
  // Interstitials run over 4 positions and may use internal ads; rewarded videos below have 3 and
  // may not, so there an entry of 3 names no source.
  text += fmt::format("  - interstitial sources, ad slot by ad slot: {}\n", OrderText(v.adsOrderData, 4, true));
  text +=
      fmt::format("  - rewarded-video sources, request by request: {}\n", OrderText(v.rewardedAdsOrderData, 3, false));
  // The two switches are tested differently: internal ads are included only at exactly 1, while
  // any value but 0 selects the remote order.
  text += fmt::format("  - {} internal ads in the waterfalls (internalAdsActive {}), chosen {}\n",
                      v.internalAdsActive == 1 ? "include" : "leave out", v.internalAdsActive,
                      v.InternalAdsShowFromXML != 0 ? InHouseOrderText(v.internalAdsOrderData, kInHouseAdCount)
                                                    : std::string("at random without repeats"));
  text += fmt::format("  - rate prompt: {}\n", LevelsText(v.RateData));
  text += fmt::format("  - share prompt: {}\n", LevelsText(v.ShareData));
  // The bars need any value but 0 and the pop-up needs exactly 1, so 2 or -1 gives the bars alone.
  if (v.moreGamesIconsActive == 0)
    text += "  - hide the more-games icon bars and never offer the more-games pop-up\n";
  else if (v.moreGamesIconsActive == 1)
    text += "  - show the more-games icon bars and offer the more-games pop-up\n";
  else
    text +=
        fmt::format("  - show the more-games icon bars but never offer the pop-up (MoreGameIconsActive {}, not 1)\n",
                    v.moreGamesIconsActive);
  return text;
}
