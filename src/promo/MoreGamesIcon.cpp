/*
 * Fills the bar's two icons through PromoConfig on creation and resolves taps by button name in a
 * fixed link table.
 */
#include "promo/MoreGamesIcon.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "promo/PromoConfig.h"
#include "promo/PromoLink.h"

namespace {
const PromoLink kIconLinks[] = {
    {"MoreGamesIcon1", &AdsetupValues::moreGamesIconLink_1, "MoreGamesIconClicked1"},
    {"MoreGamesIcon2", &AdsetupValues::moreGamesIconLink_2, "MoreGamesIconClicked2"},
};
}  // namespace

// With no configuration reader, moreGamesIconsActive reads 0, so the bar hides then too.
void MoreGamesIcon::OnCreate() {
  // Hidden, but still the latest bar, with whatever pictures there are.
  if (PromoConfig::Values().moreGamesIconsActive == 0) Object().SetActive(false);
  instance = this;
  // Picture gives null until the download has finished, and that null replaces any sprite the icon
  // already had.
  if (Image* icon = mgIconImg_1.Get()) icon->sprite = PromoConfig::Picture(&ZorvoXMLReader::moreGamesIcon1Sprite);
  if (Image* icon = mgIconImg_2.Get()) icon->sprite = PromoConfig::Picture(&ZorvoXMLReader::moreGamescon2Sprite);
}

void MoreGamesIcon::OnButtonClick(const std::string& BtnName) { PromoLink::Open(kIconLinks, BtnName, GetEngine()); }
