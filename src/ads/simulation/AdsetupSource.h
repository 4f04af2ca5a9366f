#pragma once
// The remote configuration document a tool works on: a file, or an http or https address fetched
// with the game's own limits, read exactly as the game reads it.
#include "promo/AdsetupReport.h"

#include <optional>
#include <string>

struct AdsetupSourceRead {
  // None when there was no text to read; then `error` says why (the file cannot be opened, the
  // download failed).
  std::optional<AdsetupReport> report;
  std::string error;
};

AdsetupSourceRead ReadAdsetupSource(const std::string& source);
