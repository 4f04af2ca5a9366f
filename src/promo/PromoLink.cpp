#include "promo/PromoLink.h"

#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"
#include "promo/ZorvoXMLReader.h"

#include <spdlog/spdlog.h>

void PromoLink::Open(std::span<const PromoLink> links, const std::string& buttonName, const Engine& engine) {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  if (!reader) {
    spdlog::warn("Promotion button '{}' tapped with no configuration", buttonName);
    return;
  }
  for (const PromoLink& entry : links) {
    if (buttonName != entry.button) continue;
    Device::OpenURL(reader->*entry.link);
    Analytics::NewProgressionEvent(ProgressionStatus::Start, entry.event + engine.ActiveSceneName());
  }
}
