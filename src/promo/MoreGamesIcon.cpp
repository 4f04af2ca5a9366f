#include "promo/MoreGamesIcon.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "promo/PromoLink.h"
#include "promo/ZorvoXMLReader.h"

namespace {
const PromoLink kIconLinks[] = {
    {"MoreGamesIcon1", &AdsetupValues::moreGamesIconLink_1, "MoreGamesIconClicked1"},
    {"MoreGamesIcon2", &AdsetupValues::moreGamesIconLink_2, "MoreGamesIconClicked2"},
};
}  // namespace

void MoreGamesIcon::OnCreate() {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  // Hidden, but still the latest bar, with whatever pictures there are.
  if (!reader || reader->moreGamesIconsActive == 0) Object().SetActive(false);
  instance = this;
  if (Image* icon = mgIconImg_1.Get()) icon->sprite = reader ? reader->moreGamesIcon1Sprite : nullptr;
  if (Image* icon = mgIconImg_2.Get()) icon->sprite = reader ? reader->moreGamescon2Sprite : nullptr;
}

void MoreGamesIcon::OnButtonClick(const std::string& BtnName) { PromoLink::Open(kIconLinks, BtnName, GetEngine()); }
