/*
 * Drives the start-up configuration. Creation starts one document download; its text is saved,
 * read back and parsed straight into this object, and the parser's hooks start picture downloads
 * and pass the ad pause to the mediator. Five seconds after the document download ends, well or
 * badly, the mediator is told to move on to the menu. Picture downloads run as separate sequences
 * sharing a slot count and a byte budget, so a picture may arrive after that hand-over. The level
 * lists read here later decide which prompts follow a level.
 */
#include "promo/ZorvoXMLReader.h"

#include "ads/AdScript.h"
#include "platform/files/DataFiles.h"
#include "platform/image/PictureDecoder.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promo/AdsetupParser.h"

#include <spdlog/spdlog.h>

#include <optional>

namespace {

constexpr double kHandOverDelay = 5.0;

// Hands a downloaded picture to one of the mediator's image elements, when the mediator and the
// element exist.
std::function<void(std::shared_ptr<const Sprite>)> IntoMediator(Ref<Image> AdScript::*element) {
  // The mediator is looked up when the picture arrives, not when its download starts, so one
  // created in between still receives it. Without one the picture is dropped.
  return [element](std::shared_ptr<const Sprite> picture) {
    if (AdScript* ad = AdScript::_instance.Get(); ad && (ad->*element))
      (ad->*element)->sprite = std::move(picture);
    else
      spdlog::warn("no ad mediator image for a downloaded picture");
  };
}

// Counts a running picture download for as long as its sequence lives, however it ends.
class DownloadSlot {
public:
  explicit DownloadSlot(int& running) : running_(running) { ++running_; }
  ~DownloadSlot() { --running_; }
  // A copy would lower the count a second time for a single raise.
  DownloadSlot(const DownloadSlot&) = delete;
  DownloadSlot& operator=(const DownloadSlot&) = delete;

private:
  int& running_;
};

}  // namespace

void ZorvoXMLReader::OnCreate() {
  mee = this;
  if (XMLLink.empty()) spdlog::error("please give xml link in xml reader in inspector");
  StartSequence(DownloadXmlFromServer());
}

Sequence ZorvoXMLReader::DownloadXmlFromServer() {
  // Kept in a member because GetXmlData reads its result, address and error after the wait.
  www = HttpRequest::Get(XMLLink, documentLimits);
  co_await www;
  GetXmlData();
}

void ZorvoXMLReader::GetXmlData() {
  if (www.Succeeded()) {
    TakeDocument(www.Body());
  } else {
    // Nothing is saved or read: a copy left by an earlier run must not stand in for this one.
    spdlog::warn("remote configuration: the download of '{}' failed ({}); every value stays as it was", www.Url(),
                 www.Error());
  }
  // Queued on every path, even when nothing could be saved or read, because the way to the menu
  // scene starts here.
  CallLater(&ZorvoXMLReader::CheckForMenuScene, kHandOverDelay);
}

// Parses the bytes read back from the saved file, not the text it was given, so a failed save or
// read-back leaves the values untouched. A fault during parsing is different: the rows taken
// before it keep their new values.
void ZorvoXMLReader::TakeDocument(const std::string& text) {
  if (const auto refusal = DataFiles::Write(gameXmlName, text)) {
    spdlog::error("remote configuration: cannot save the document ({}); nothing is read", *refusal);
    return;
  }
  const FileRead saved = DataFiles::Read(gameXmlName);
  if (!saved.Ok()) {
    spdlog::error("remote configuration: the saved document {}; nothing is read", saved.reason);
    return;
  }
  // The hooks act while the rows are being read, so a picture whose row was reached starts
  // downloading even if a later row stops the reading.
  AdsetupHooks hooks;
  hooks.picture = [this](const AdsetupPictureStart& start, const std::string& url) {
    StartPictureDownload(start.picture, url);
  };
  hooks.adDelay = [](int seconds) {
    if (AdScript* ad = AdScript::_instance.Get()) ad->AdtoAdDelay = seconds;
  };
  const AdsetupOutcome outcome = AdsetupParser(*this, std::move(hooks)).Read(saved.bytes);
  if (outcome.fault)
    spdlog::warn("remote configuration: reading stopped at row {}: {}", outcome.fault->row, outcome.fault->reason);
  else
    spdlog::info("remote configuration: all {} rows read from {}", outcome.lastRowRead,
                 DataFiles::PathOf(gameXmlName).string());
}

void ZorvoXMLReader::StartPictureDownload(AdsetupPicture picture, const std::string& url) {
  switch (picture) {
    case AdsetupPicture::menuAd: StartSequence(downLoadMenuAdImg(url)); break;
    case AdsetupPicture::exitAd: StartSequence(downLoadExitAdImg(url)); break;
    case AdsetupPicture::moreGames1: StartSequence(downLoad_MoreGames1_Img(url)); break;
    case AdsetupPicture::moreGames2: StartSequence(downLoad_MoreGames2_Img(url)); break;
    case AdsetupPicture::moreGamesIcon1: StartSequence(download_MoreGamesIcon_1(url)); break;
    case AdsetupPicture::moreGamesIcon2: StartSequence(download_MoreGamesIcon_2(url)); break;
  }
}

// With MenuAdActive 1 the mediator runs CheckMenuAd one second from now, six seconds after the
// document download ended. With 0, which is also the value when no document was read, the menu
// scene opens at once.
void ZorvoXMLReader::CheckForMenuScene() {
  spdlog::info("boot hand-over: {}",
               ShowsMenuAd() ? "with the menu advertisement (CheckMenuAd in 1 s)" : "the menu scene at once");
  AdScript* ad = AdScript::_instance.Get();
  if (!ad) {
    spdlog::warn("boot hand-over: no ad mediator to hand over to");
    return;
  }
  if (ShowsMenuAd())
    ad->CallLater(&AdScript::CheckMenuAd, 1.0);
  else
    ad->OpenMenuScene();
}

// The two lists are checked independently: a level in both schedules both prompts for the same
// moment. With RateData 3, 7, 12, 20, level 7 brings the rate prompt but level 20 does not, being
// the fourth entry.
void ZorvoXMLReader::CheckRateSharePopUp(int levelNumber) {
  spdlog::debug("level {}: rate prompt {}, share prompt {}", levelNumber,
                ListsLevel(RateData, levelNumber) ? "listed" : "not listed",
                ListsLevel(ShareData, levelNumber) ? "listed" : "not listed");
  AdScript* ad = AdScript::_instance.Get();
  if (!ad) {
    spdlog::warn("rate and share prompts: no ad mediator to ask");
    return;
  }
  if (!ad->InternetRechability()) return;
  if (ListsLevel(RateData, levelNumber)) ad->CallLater(&AdScript::ShowRatePopup, 1.0);
  if (ListsLevel(ShareData, levelNumber)) ad->CallLater(&AdScript::ShowSharePopup, 1.0);
}

void ZorvoXMLReader::SetCompanyLogo() {
  Image* logo = CompanyLogo.Get();
  if (!logo) {
    spdlog::warn("SetCompanyLogo: no CompanyLogo image");
    return;
  }
  // Set before the rect is looked up, so a logo without one still changes its picture and just
  // keeps its size.
  logo->sprite = isZorvoGames ? zorvoGamesLogo : partnerGamesLogo;
  RectTransform* rect = logo->GetComponent<RectTransform>();
  if (!rect) {
    spdlog::warn("SetCompanyLogo: '{}' has no rect to size", logo->Object().name);
    return;
  }
  rect->sizeDelta = isZorvoGames ? glm::vec2(700.0f, 300.0f) : glm::vec2(700.0f, 400.0f);
}

Sequence ZorvoXMLReader::downLoadMenuAdImg(std::string url) {
  return DownloadPicture(std::move(url), "menu advertisement", keptSides.advertisement,
                         IntoMediator(&AdScript::MenuAdImage));
}

Sequence ZorvoXMLReader::downLoadExitAdImg(std::string url) {
  return DownloadPicture(std::move(url), "exit advertisement", keptSides.advertisement,
                         IntoMediator(&AdScript::ExitAdImage));
}

Sequence ZorvoXMLReader::downLoad_MoreGames1_Img(std::string url) {
  return DownloadPicture(std::move(url), "more-games picture 1", keptSides.advertisement,
                         IntoMediator(&AdScript::MoreGamesImg1));
}

Sequence ZorvoXMLReader::downLoad_MoreGames2_Img(std::string url) {
  return DownloadPicture(std::move(url), "more-games picture 2", keptSides.advertisement,
                         IntoMediator(&AdScript::MoreGamesImg2));
}

// Icons stay in this reader instead of going to the mediator, because each icon bar fetches them
// when it is created.
Sequence ZorvoXMLReader::download_MoreGamesIcon_1(std::string url) {
  return DownloadPicture(std::move(url), "more-games icon 1", keptSides.icon,
                         [this](std::shared_ptr<const Sprite> picture) { moreGamesIcon1Sprite = std::move(picture); });
}

Sequence ZorvoXMLReader::download_MoreGamesIcon_2(std::string url) {
  return DownloadPicture(std::move(url), "more-games icon 2", keptSides.icon,
                         [this](std::shared_ptr<const Sprite> picture) { moreGamescon2Sprite = std::move(picture); });
}

// Takes its texts by value, since the sequence outlives the call that started it. Each failure
// returns before the destination is called, which is what leaves the present picture in place.
Sequence ZorvoXMLReader::DownloadPicture(std::string url, std::string what, int longestSide,
                                         PictureDestination destination) {
  // No wait lies between this check and taking the slot, so sequences resumed one after another
  // cannot both claim the last one. The slot is then held through decoding too.
  co_await Until([this] { return pictureDownloadsRunning_ < kPictureDownloadsAtOnce; });
  const DownloadSlot slot(pictureDownloadsRunning_);
  const HttpRequest request = HttpRequest::Get(std::move(url), pictureLimits);
  co_await request;
  if (!request.Succeeded()) {
    spdlog::warn("{} picture: the download of '{}' failed ({}); what is shown stays", what, request.Url(),
                 request.Error());
    co_return;
  }
  // Refused from its header when it would take the pictures past their budget: it is never decoded.
  DecodedPicture decoded =
      DecodePicture(request.Body(), kMaxPictureSide, longestSide, kDecodedPictureBudget - decodedPictureBytes_);
  // Tested before the missing sprite so that a picture refused for the budget gets its own message
  // with the totals.
  if (decoded.overBudget) {
    spdlog::warn(
        "{} picture from '{}': {}, past what the pictures may keep together ({} of {} bytes taken); what "
        "is shown stays",
        what, request.Url(), decoded.error, decodedPictureBytes_, kDecodedPictureBudget);
    co_return;
  }
  if (!decoded.sprite) {
    spdlog::warn("{} picture from '{}': {}; what is shown stays", what, request.Url(), decoded.error);
    co_return;
  }
  // Measured before the hand-over below moves the sprite away.
  const std::size_t bytes = decoded.sprite->rgba.size();
  // Decoding and this addition have no wait between them, so the next picture is measured against
  // a current total: with a budget of 100, 30 taken and 50 added here, it may use 20. The bytes
  // count even if the destination finds no image to fill.
  decodedPictureBytes_ += bytes;
  spdlog::debug("{} picture arrived: {}x{}", what, decoded.sprite->width, decoded.sprite->height);
  if (destination) destination(std::move(decoded.sprite));
}
