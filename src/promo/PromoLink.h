#pragma once
// A promotion button that opens one of the configuration's links: the more-games icons and the
// pictures of the more-games pop-up. A tap opens the link unchanged and reports a Start progression
// event named by the entry, followed directly by the active scene's name.
#include <span>
#include <string>

class Engine;
struct AdsetupValues;

struct PromoLink {
  const char* button;
  std::string AdsetupValues::*link;
  const char* event;

  // The entry of `links` whose button is `buttonName` acts; any other name does nothing.
  static void Open(std::span<const PromoLink> links, const std::string& buttonName, const Engine& engine);
};
