/*
 * Builds the XML text that the parser tests read. The constructor fills a list of elements with
 * their attributes, Set and the Remove methods change that list and return the object for
 * chaining, and Text writes it out in list order with the values escaped. Text changes nothing, so
 * it can be called at any point in a chain.
 */
#pragma once
// Remote configuration documents for tests: a complete one with every row, changed a piece at a time.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class AdsetupDocumentText {
public:
  // Element and attribute names differ in case and style, and must stay so because the parser
  // matches them exactly. The links and picture addresses all differ, so one stored in the wrong
  // place shows up. The attributes add up to 29, one for each row the parser reads.
  AdsetupDocumentText() {
    elements_ = {
        {"MenuAd",
         {{"MenuAdImageurl", "http://pictures.test/menuAd.png"},
          {"MenuAdImgLink", "https://store.test/app?id=com.zorvogames.farmrun"}}},
        {"ExitAd",
         {{"ExitAdImgUrl", "http://pictures.test/exitAd.png"},
          {"ExitAdImgLink", "https://store.test/app?id=com.zorvogames.citybus"}}},
        {"AdId_Details",
         {{"MenuAdActive", "1"},
          {"AdsActive", "1"},
          {"adDelay", "25"},
          {"LC_Delay", "1.5"},
          {"LF_Delay", "0.75"},
          {"MoreGameIconsActive", "1"},
          {"internalAdsActive", "1"},
          {"InternalAdsShowFromXML", "1"}}},
        {"OneSignalId", {{"onesigID", "5f0c7a1e-93b2-4d61-a8f4-2c9e1b7d3a50"}}},
        {"RateUs", {{"RateLevelNum", "3_6_9"}, {"RateDescription", "Enjoying the race? Rate us!"}}},
        {"AdsOrder", {{"AdsOrderValue", "1_1_0_2"}}},
        {"RewardedAdsOrder", {{"RewardedAdsOrderValue", "2_0_1"}}},
        {"InternalAdsOrder", {{"InternalAdsOrderValue", "4_0_11_7"}}},
        {"ShareUs", {{"ShareLevelNum", "5_10"}, {"ShareDescription", "Share the race with your friends"}}},
        {"ShowAdFrom", {{"showAdFromIndex", "3"}}},
        {"MoreGames",
         {{"MoreGamesImageUrl1", "http://pictures.test/moreGames1.png"},
          {"MoreGamesImageUrl2", "http://pictures.test/moreGames2.png"},
          {"MoreGamesImageLink1", "https://store.test/app?id=com.zorvogames.truckpark"},
          {"MoreGamesImageLink2", "https://store.test/app?id=com.zorvogames.horsejump"}}},
        {"MoreGamesIcon_1",
         {{"MoreGamesIcon_1_Url", "http://pictures.test/icon1.png"},
          {"MoreGamesIcon_1_Link", "https://store.test/app?id=com.zorvogames.tractor"}}},
        {"MoreGamesIcon_2",
         {{"MoreGamesIcon_2_Url", "http://pictures.test/icon2.png"},
          {"MoreGamesIcon_2_Link", "https://store.test/app?id=com.zorvogames.dinorun"}}},
    };
  }

  // Replaces the value in place if the attribute exists, adds the attribute to the element if not,
  // and adds a new element at the end if that is missing too. Names are compared with their case:
  // setting menuAdActive on AdId_Details leaves MenuAdActive alone and adds a ninth attribute. It
  // never makes a second element of one name, so tests that need one insert it into the finished
  // text.
  AdsetupDocumentText& Set(const std::string& element, const std::string& attribute, std::string value) {
    for (auto& [name, attributes] : elements_) {
      if (name != element) continue;
      for (auto& [key, text] : attributes)
        if (key == attribute) {
          text = std::move(value);
          return *this;
        }
      attributes.emplace_back(attribute, std::move(value));
      return *this;
    }
    elements_.push_back({element, {{attribute, std::move(value)}}});
    return *this;
  }

  AdsetupDocumentText& RemoveElement(const std::string& element) {
    std::erase_if(elements_, [&](const auto& entry) { return entry.first == element; });
    return *this;
  }

  // Removing something absent changes nothing, so a misspelt name leaves the document complete.
  AdsetupDocumentText& RemoveAttribute(const std::string& element, const std::string& attribute) {
    for (auto& [name, attributes] : elements_)
      if (name == element) std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return *this;
  }

  // Names are written as they are and must already be valid in XML; values alone are escaped.
  std::string Text() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ZorvoGames>\n";
    for (const auto& [name, attributes] : elements_) {
      text += "  <" + name;
      for (const auto& [key, value] : attributes) text += " " + key + "=\"" + Escaped(value) + "\"";
      text += " />\n";
    }
    return text + "</ZorvoGames>\n";
  }

private:
  // Handles the characters that would end or spoil a value in double quotes. Working from the
  // source one character at a time keeps the ampersands it adds from being escaped again.
  static std::string Escaped(const std::string& value) {
    std::string escaped;
    for (char c : value) {
      if (c == '&')
        escaped += "&amp;";
      else if (c == '"')
        escaped += "&quot;";
      else if (c == '<')
        escaped += "&lt;";
      else
        escaped += c;
    }
    return escaped;
  }

  // A vector of pairs, not a map, so that the document keeps the order in which elements and
  // attributes were added.
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> elements_;
};
