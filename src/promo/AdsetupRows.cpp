/*
 * Holds the configuration's layout as two constant tables and hands out views of them. The parser
 * walks the rows in table order and writes through the member pointer in a row's destination; the
 * report walks the same rows to print the values back. Picture starts refer to rows by number, so
 * adding, removing or moving a row means renumbering rows and starts together.
 */
#include "promo/AdsetupRows.h"

#include <array>

namespace {

using V = AdsetupValues;

// Numbers must run from 1 in step with the position, as the report finds a fault's row at index
// number - 1. The array size must equal the number of rows: a larger one would add empty rows
// numbered 0. Names match case included, so a spelling such as MenuAdImageurl has to stay as the
// document has it. Rows 14 and 19 set the flag that puts off their cut: with a bad entry in row
// 14, the text of row 15 is still stored.
const std::array<AdsetupRow, 29> kRows = {{
    {1, "MenuAd", "MenuAdImageurl", "MenuAdImageUrl", AdsetupText{&V::MenuAdImageUrl}},
    {2, "MenuAd", "MenuAdImgLink", "MenuAdImageLink", AdsetupText{&V::MenuAdImageLink}},
    {3, "ExitAd", "ExitAdImgUrl", "ExitAdImageUrl", AdsetupText{&V::ExitAdImageUrl}},
    {4, "ExitAd", "ExitAdImgLink", "ExitAdImageLink", AdsetupText{&V::ExitAdImageLink}},
    {5, "AdId_Details", "MenuAdActive", "MenuAdActive", AdsetupInteger{&V::MenuAdActive}},
    {6, "AdId_Details", "AdsActive", "AdsActive", AdsetupInteger{&V::AdsActive}},
    {7, "AdId_Details", "adDelay", "AdScript.AdtoAdDelay", AdsetupMediatorDelay{}},
    {8, "AdId_Details", "LC_Delay", "LC_delay", AdsetupDecimal{&V::LC_delay}},
    {9, "AdId_Details", "LF_Delay", "LF_Delay", AdsetupDecimal{&V::LF_Delay}},
    {10, "AdId_Details", "MoreGameIconsActive", "moreGamesIconsActive", AdsetupInteger{&V::moreGamesIconsActive}},
    {11, "AdId_Details", "internalAdsActive", "internalAdsActive", AdsetupInteger{&V::internalAdsActive}},
    {12, "AdId_Details", "InternalAdsShowFromXML", "InternalAdsShowFromXML",
     AdsetupInteger{&V::InternalAdsShowFromXML}},
    {13, "OneSignalId", "onesigID", "OneSignalId", AdsetupText{&V::OneSignalId}},
    {14, "RateUs", "RateLevelNum", "RateLevelNum, RateData", AdsetupDecimalList{&V::RateLevelNum, &V::RateData}, true},
    {15, "RateUs", "RateDescription", "RateDescriptionText", AdsetupText{&V::RateDescriptionText}},
    {16, "AdsOrder", "AdsOrderValue", "AdsOrderValue, adsOrderData",
     AdsetupDecimalList{&V::AdsOrderValue, &V::adsOrderData}},
    {17, "RewardedAdsOrder", "RewardedAdsOrderValue", "RewardedAdsOrderValue, rewardedAdsOrderData",
     AdsetupDecimalList{&V::RewardedAdsOrderValue, &V::rewardedAdsOrderData}},
    {18, "InternalAdsOrder", "InternalAdsOrderValue", "internalAdsOrderValue, internalAdsOrderData",
     AdsetupIntegerList{&V::internalAdsOrderValue, &V::internalAdsOrderData}},
    {19, "ShareUs", "ShareLevelNum", "ShareLevelNum, ShareData", AdsetupDecimalList{&V::ShareLevelNum, &V::ShareData},
     true},
    {20, "ShareUs", "ShareDescription", "ShareDescriptionText", AdsetupText{&V::ShareDescriptionText}},
    {21, "ShowAdFrom", "showAdFromIndex", "showAdFromIndex", AdsetupText{&V::showAdFromIndex}},
    {22, "MoreGames", "MoreGamesImageUrl1", "MoreGamesImgUrl1", AdsetupText{&V::MoreGamesImgUrl1}},
    {23, "MoreGames", "MoreGamesImageUrl2", "MoreGamesImgUrl2", AdsetupText{&V::MoreGamesImgUrl2}},
    {24, "MoreGames", "MoreGamesImageLink1", "MoreGamesImgLink1", AdsetupText{&V::MoreGamesImgLink1}},
    {25, "MoreGames", "MoreGamesImageLink2", "MoreGamesImgLink2", AdsetupText{&V::MoreGamesImgLink2}},
    {26, "MoreGamesIcon_1", "MoreGamesIcon_1_Url", "moreGamesIconUrl_1", AdsetupText{&V::moreGamesIconUrl_1}},
    {27, "MoreGamesIcon_1", "MoreGamesIcon_1_Link", "moreGamesIconLink_1", AdsetupText{&V::moreGamesIconLink_1}},
    {28, "MoreGamesIcon_2", "MoreGamesIcon_2_Url", "moreGamesIconUrl_2", AdsetupText{&V::moreGamesIconUrl_2}},
    {29, "MoreGamesIcon_2", "MoreGamesIcon_2_Link", "moreGamesIconLink_2", AdsetupText{&V::moreGamesIconLink_2}},
}};

// A start must not come before the row that fills its address: more-games picture 1 gets its
// address in row 22 and starts after row 25, so a fault in row 24 starts neither more-games
// picture. Starts sharing a row go out in table order.
const std::array<AdsetupPictureStart, 6> kPictureStarts = {{
    {2, AdsetupPicture::menuAd, &V::MenuAdImageUrl, "menu advertisement"},
    {4, AdsetupPicture::exitAd, &V::ExitAdImageUrl, "exit advertisement"},
    {25, AdsetupPicture::moreGames1, &V::MoreGamesImgUrl1, "more-games picture 1"},
    {25, AdsetupPicture::moreGames2, &V::MoreGamesImgUrl2, "more-games picture 2"},
    {27, AdsetupPicture::moreGamesIcon1, &V::moreGamesIconUrl_1, "more-games icon 1"},
    {29, AdsetupPicture::moreGamesIcon2, &V::moreGamesIconUrl_2, "more-games icon 2"},
}};

}  // namespace

// The span views an array that lives as long as the program, so callers may keep pointers to its
// rows.
std::span<const AdsetupRow> AdsetupRows() { return kRows; }

std::span<const AdsetupPictureStart> AdsetupPictureStarts() { return kPictureStarts; }
