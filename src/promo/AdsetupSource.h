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
  // When an address could not be fetched: the download's own error, as the game would meet it.
  std::string downloadError;
};

AdsetupSourceRead ReadAdsetupSource(const std::string& source);
