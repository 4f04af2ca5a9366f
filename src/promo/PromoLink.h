#pragma once
// A promotion button that opens one of the configuration's links: the more-games icons, the pictures
// of the more-games pop-up and the exit advertisement. A tap opens the link unchanged and reports a
// progression event named by the entry, followed directly by the active scene's name. Without a
// configuration reader there is no link to open, and the tap does nothing.
#include "platform/analytics/ProgressionStatus.h"

#include <span>
#include <string>

class Engine;
struct AdsetupValues;

struct PromoLink {
  const char* button;
  std::string AdsetupValues::*link;
  const char* event;
  ProgressionStatus status = ProgressionStatus::Start;

  void Follow(const Engine& engine) const;
  // The entry of `links` whose button is `buttonName` acts; any other name does nothing.
  static void Open(std::span<const PromoLink> links, const std::string& buttonName, const Engine& engine);
};
