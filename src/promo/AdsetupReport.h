#pragma once
// What the configuration check tool tells the people who edit the remote document: every value in
// the order the game reads them, where reading stops and why, and what the game then does at start-up
// (menu advertisement, interstitial order and pacing, rewarded order, internal ads, rate and share
// levels, more-games, the pictures it fetches). The document is read exactly as the game reads it.
#include "promo/AdsetupParser.h"
#include "promo/AdsetupRows.h"
#include "promo/AdsetupValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AdsetupReport {
public:
  // A downloaded or saved document's text.
  static AdsetupReport OfText(std::string_view text);
  // A download that failed: the game reads nothing and keeps every initial value.
  static AdsetupReport OfFailedDownload(std::string error);

  const AdsetupValues& Values() const { return values_; }
  const AdsetupOutcome& Outcome() const { return outcome_; }
  // The interstitial pause the ad mediator is given, once row 7 has been read.
  std::optional<int> AdDelay() const { return adDelay_; }

  std::string Text() const;

private:
  std::string RowsText() const;
  std::string StopText() const;
  std::string StartUpText() const;
  std::string RowValue(const AdsetupRow& row) const;

  AdsetupValues values_;
  AdsetupOutcome outcome_;
  std::optional<int> adDelay_;
  std::vector<std::pair<const AdsetupPictureStart*, std::string>> pictures_;
  std::string downloadError_;
};
