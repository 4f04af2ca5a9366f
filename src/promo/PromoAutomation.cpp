/*
 * Builds a JSON snapshot of the promotion state for the automation dump. PromoSection looks up the
 * reader and the mediator afresh on each call, and each adds its keys only when it exists, so an
 * absent key means an absent object, not a value of 0.
 */
#include "promo/PromoAutomation.h"

#include "ads/AdScript.h"
#include "platform/automation/Automation.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "promo/ZorvoXMLReader.h"

#include <nlohmann/json.hpp>

namespace {
// The builtIn flag compares pointers, not pixels: it is true only while the element holds the very
// sprite object passed as `builtIn`, and false when none was passed.
nlohmann::json PictureState(const std::shared_ptr<const Sprite>& sprite, const std::shared_ptr<const Sprite>& builtIn) {
  if (sprite == nullptr) return nullptr;
  return {{"width", sprite->width}, {"height", sprite->height}, {"builtIn", builtIn != nullptr && sprite == builtIn}};
}

// A missing element and an element without a sprite both come out as null.
nlohmann::json ImageState(const Ref<Image>& image, const std::shared_ptr<const Sprite>& builtIn = nullptr) {
  return image ? PictureState(image->sprite, builtIn) : nlohmann::json(nullptr);
}

nlohmann::json PromoSection() {
  nlohmann::json section = nlohmann::json::object();
  if (const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get()) {
    const HttpRequest& request = reader->www;
    // Done is tested first, so a request still running reads "pending" and not "failed".
    section["document"] = !request.Done() ? "pending" : request.Succeeded() ? "downloaded" : "failed";
    section["MenuAdActive"] = reader->MenuAdActive;
    section["moreGamesIconsActive"] = reader->moreGamesIconsActive;
    section["icons"] = {{"moreGamesIcon1Sprite", PictureState(reader->moreGamesIcon1Sprite, nullptr)},
                        {"moreGamesIcon2Sprite", PictureState(reader->moreGamescon2Sprite, nullptr)}};
  }
  if (const AdScript* ads = AdScript::_instance.Get()) {
    section["pictures"] = {{"MenuAdImage", ImageState(ads->MenuAdImage, ads->dummyMenuAd)},
                           {"ExitAdImage", ImageState(ads->ExitAdImage, ads->dummyExitAd)},
                           {"MoreGamesImg1", ImageState(ads->MoreGamesImg1)},
                           {"MoreGamesImg2", ImageState(ads->MoreGamesImg2)}};
    section["menuAdShown"] = ads->MenuAd && ads->MenuAd->ActiveInHierarchy();
  }
  return section;
}
}  // namespace

void AddPromoAutomation(Automation& automation) { automation.AddDumpSection("promo", PromoSection); }
