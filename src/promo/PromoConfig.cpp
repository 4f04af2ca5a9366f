/*
 * Supplies a fallback for both lookups when no reader exists: default values or a null picture.
 */
#include "promo/PromoConfig.h"

const AdsetupValues& PromoConfig::Values() {
  // Static, so the returned reference stays valid after the call.
  static const AdsetupValues kUnread;
  if (const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get()) return *reader;
  return kUnread;
}

std::shared_ptr<const Sprite> PromoConfig::Picture(std::shared_ptr<const Sprite> ZorvoXMLReader::*picture) {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  return reader ? reader->*picture : nullptr;
}
