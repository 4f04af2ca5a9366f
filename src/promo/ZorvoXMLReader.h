#pragma once
// The remote configuration reader of the boot scene. When created it fetches the configuration
// document once for the run, saves it in the data folder, reads it back into the values below, starts
// the six promotional picture downloads as their rows are read, and 5 seconds later hands the boot
// over to the ad mediator. The reader, its values and its downloads live for the whole run (its object
// is kept alive); the other scenes read the values through `mee`.
#include "platform/http/HttpLimits.h"
#include "platform/http/HttpRequest.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Sprite.h"
#include "promo/AdsetupLimits.h"
#include "promo/AdsetupPicture.h"
#include "promo/AdsetupValues.h"

#include <functional>
#include <memory>
#include <string>

class Image;

class ZorvoXMLReader : public Component, public AdsetupValues {
public:
  static inline Ref<ZorvoXMLReader> mee;

  // Settings.
  std::string XMLLink;
  std::string gameXmlName = "AdsetupXML.xml";
  Ref<Image> CompanyLogo;
  bool isZorvoGames = false;
  std::shared_ptr<const Sprite> zorvoGamesLogo;
  std::shared_ptr<const Sprite> partnerGamesLogo;
  // Limits of the document's request and of each picture's.
  HttpLimits documentLimits = kAdsetupDocumentLimits;
  HttpLimits pictureLimits = kAdsetupPictureLimits;

  // The document's request, while it runs and after it has finished.
  HttpRequest www;

  // The configuration values come from AdsetupValues; the two icon pictures are kept here for the
  // more-games icon bars, which take them when they are created. None until they arrive.
  std::shared_ptr<const Sprite> moreGamesIcon1Sprite;
  std::shared_ptr<const Sprite> moreGamescon2Sprite;

  void OnCreate() override;

  Sequence DownloadXmlFromServer();
  void GetXmlData();
  void CheckForMenuScene();
  void CheckRateSharePopUp(int levelNumber);
  void SetCompanyLogo();

  Sequence downLoadMenuAdImg(std::string url);
  Sequence downLoadExitAdImg(std::string url);
  Sequence downLoad_MoreGames1_Img(std::string url);
  Sequence downLoad_MoreGames2_Img(std::string url);
  Sequence download_MoreGamesIcon_1(std::string url);
  Sequence download_MoreGamesIcon_2(std::string url);

  // All the document's pictures together keep at most this much decoded; one that would pass it is
  // refused (logged) and what is shown stays.
  static constexpr std::size_t kDecodedPictureBudget = 64 * 1024 * 1024;

  // The longest side each picture is kept at, scaled down as it is decoded: about what its place
  // shows. The advertisements' and more-games pictures' frames are at most 630 units long, so 1024 px
  // stay sharp on screens that draw the 1280 x 720 canvas at up to 1.6 times its size; the icons are
  // 112 units. Each picture is kept twice once drawn (its pixels and the graphics driver's texture).
  struct KeptSides {
    int advertisement = 1024;
    int icon = 256;
  };
  KeptSides keptSides;

private:
  using PictureDestination = std::function<void(std::shared_ptr<const Sprite>)>;

  // Pictures download one at a time, each body let go once it is decoded: six large files would
  // otherwise be held at once.
  static constexpr int kPictureDownloadsAtOnce = 1;

  // What the pictures given out so far keep decoded.
  std::size_t decodedPictureBytes_ = 0;
  int pictureDownloadsRunning_ = 0;

  // Saves the downloaded text, reads the saved file back and takes the values from it.
  void TakeDocument(const std::string& text);
  void StartPictureDownload(AdsetupPicture picture, const std::string& url);
  // Downloads and decodes one picture and gives it to `destination`; a download or a picture that
  // fails leaves the destination as it was.
  Sequence DownloadPicture(std::string url, std::string what, int longestSide, PictureDestination destination);
};
