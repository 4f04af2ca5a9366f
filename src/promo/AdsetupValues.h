#pragma once
// The values the remote configuration document sets, in the order the document is read. Until a
// document has been read numbers are 0, texts empty and lists absent (empty: a list that was read
// always has an entry). The configuration reader holds them; the game reads them through it.
#include <optional>
#include <string>
#include <vector>

struct AdsetupValues {
  std::string MenuAdImageUrl;
  std::string MenuAdImageLink;
  std::string ExitAdImageUrl;
  std::string ExitAdImageLink;
  int MenuAdActive = 0;
  int AdsActive = 0;
  float LC_delay = 0.0f;
  float LF_Delay = 0.0f;
  int moreGamesIconsActive = 0;
  int internalAdsActive = 0;
  int InternalAdsShowFromXML = 0;
  std::string OneSignalId;
  std::string RateLevelNum;
  std::vector<float> RateData;
  std::string RateDescriptionText;
  std::string AdsOrderValue;
  std::vector<float> adsOrderData;
  std::string RewardedAdsOrderValue;
  std::vector<float> rewardedAdsOrderData;
  std::string internalAdsOrderValue;
  std::vector<int> internalAdsOrderData;
  std::string ShareLevelNum;
  std::vector<float> ShareData;
  std::string ShareDescriptionText;
  std::string showAdFromIndex;
  std::string MoreGamesImgUrl1;
  std::string MoreGamesImgUrl2;
  std::string MoreGamesImgLink1;
  std::string MoreGamesImgLink2;
  std::string moreGamesIconUrl_1;
  std::string moreGamesIconLink_1;
  std::string moreGamesIconUrl_2;
  std::string moreGamesIconLink_2;

  // The menu advertisement is shown after start-up, and the back key opens the exit page, only with
  // MenuAdActive exactly 1.
  bool ShowsMenuAd() const { return MenuAdActive == 1; }

  // Whether a level list (RateData, ShareData) asks for its prompt after `levelNumber`: the level, as a
  // decimal, equals one of the list's first three entries. Later entries are never consulted.
  static bool ListsLevel(const std::vector<float>& levels, int levelNumber);
  // A decimal list entry as the whole number it names (a level, a source), or none for a fraction or
  // a value beyond int's range, which names nothing.
  static std::optional<int> WholeEntry(float entry);

  bool operator==(const AdsetupValues&) const = default;
};
