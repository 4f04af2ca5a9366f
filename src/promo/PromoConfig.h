#pragma once
// The remote configuration as the promotion components read it, from the boot scene's reader. A scene
// run without the boot scene has no reader: it reads as before any document (numbers 0, texts empty)
// and no picture has arrived.
#include "platform/ui/Sprite.h"
#include "promo/ZorvoXMLReader.h"

#include <memory>

class PromoConfig {
public:
  static const AdsetupValues& Values();
  // One of the pictures the reader keeps (the more-games icons), or none.
  static std::shared_ptr<const Sprite> Picture(std::shared_ptr<const Sprite> ZorvoXMLReader::*picture);
};
