/*
 * Follows a button to its link through a member pointer, so the link tables can be constant while
 * the address itself is read from the reader at the moment of the tap.
 */
#include "promo/PromoLink.h"

#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"
#include "promo/ZorvoXMLReader.h"

#include <spdlog/spdlog.h>

void PromoLink::Follow(const Engine& engine) const {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  if (!reader) {
    spdlog::warn("Promotion button '{}' tapped with no configuration", button);
    return;
  }
  Device::OpenURL(reader->*link);
  Analytics::NewProgressionEvent(status, event + engine.ActiveSceneName());
}

// The loop runs on after a match: two entries naming the same button would both be followed.
void PromoLink::Open(std::span<const PromoLink> links, const std::string& buttonName, const Engine& engine) {
  for (const PromoLink& entry : links)
    if (buttonName == entry.button) entry.Follow(engine);
}
