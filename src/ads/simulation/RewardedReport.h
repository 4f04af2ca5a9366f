#pragma once
// What became of the rewarded-video requests (the resume button after a crash): which network's
// video came on screen, or the toast that nothing was ready, or neither (the rewarded order names no
// network at the cursor, or the NetworkC-first waterfall found nothing before NetworkA's video was
// set up); and how many of the requests paid the resume, that is whose reward reached the race
// while its 2-s resume window was still open.
#include "ads/simulation/AdSource.h"

#include <nlohmann/json.hpp>

#include <array>

struct RewardedReport {
  static constexpr std::array kNetworks = {AdSource::NetworkA, AdSource::NetworkB, AdSource::NetworkC};

  int requests = 0;
  std::array<int, kNetworks.size()> served{};
  int toasts = 0;
  int nothing = 0;
  int paidResumes = 0;

  // Of one of the three networks.
  int& Served(AdSource network) { return served[static_cast<std::size_t>(network)]; }
  int Served(AdSource network) const { return served[static_cast<std::size_t>(network)]; }
  int Served() const { return served[0] + served[1] + served[2]; }

  // {"requests", "served": {network: n}, "toast", "nothing", "paidResumes", "shares": {...}}
  nlohmann::json Json() const;
};
