// The in-house advertisement after a won level, as a player meets it: with the remote order choosing
// the pictures, each picture's caption names the game that a tap on it opens in the store.
#include "app/MenuSteps.h"
#include "app/ServedDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Advertised {
  const char* caption;
  const char* storeLink;  // the shipped settings' prefix and package name of the game
};

// Two won levels, each followed by one in-house advertisement that is tapped and closed.
const std::string kTwoWinsWithAds = std::string("click AcceptPrivacyButton\nwait 6\nexpect /scene \"MenuScene\"\n") +
                                    kMainMenuToForestLevelOne + R"(autoplay on
await result 200
expect /race/result/title "You Won"
wait 1.6
click internalAd
dump
wait 2.5
click closeBtn
click NextButton
frames 2
await result 200
expect /race/result/title "You Won"
wait 1.6
click internalAd
dump
)";

TEST(InHouseAdsProgramTest, EachPictureOpensTheGameItAdvertises) {
  struct Case {
    const char* order;
    Advertised first, second;
  } cases[] = {
      {"0_1",
       {"Train the fastest horse in town!", "market://details?id=com.zorvogames.horsejump"},
       {"Race the eagles through the canyon!", "market://details?id=com.zorvogames.eagleflyrace"}},
      {"2_3",
       {"Drive an elephant through the city!", "market://details?id=com.zorvogames.elephantcitydrive"},
       {"Run with the cat over the rooftops!", "market://details?id=com.zorvogames.catrunnerrush"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("internal order ") + c.order);
    ServedDocument site;
    site.document.Set("AdId_Details", "MenuAdActive", "0")
        .Set("AdId_Details", "adDelay", "1")
        .Set("AdId_Details", "LC_Delay", "0")
        .Set("AdId_Details", "internalAdsActive", "1")
        .Set("AdId_Details", "InternalAdsShowFromXML", "1")
        .Set("InternalAdsOrder", "InternalAdsOrderValue", c.order)
        .Set("AdsOrder", "AdsOrderValue", "3_3_3_3")
        .Set("ShowAdFrom", "showAdFromIndex", "0")
        .Set("RateUs", "RateLevelNum", "0")
        .Set("ShareUs", "ShareLevelNum", "0");
    const ProgramOutcome run = site.Run(kTwoWinsWithAds);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> dumps = ServedDocument::Dumps(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    const Advertised* expected[] = {&c.first, &c.second};
    for (std::size_t tap = 0; tap < dumps.size(); ++tap) {
      const nlohmann::json& dump = dumps[tap];
      const auto& ui = dump["ui"];
      const auto caption =
          std::find_if(ui.begin(), ui.end(), [](const auto& e) { return e["name"] == "motivationalText"; });
      ASSERT_NE(caption, ui.end()) << "tap " << tap + 1 << ": expected the caption on screen";
      EXPECT_EQ((*caption)["text"], expected[tap]->caption) << "tap " << tap + 1;
      EXPECT_EQ(dump["links"]["opened"].back(), expected[tap]->storeLink)
          << "tap " << tap + 1 << " on \"" << (*caption)["text"].get<std::string>() << "\"";
      const std::string event = "Complete:My_InternalAdClicked" + std::string(1, c.order[2 * tap]);
      EXPECT_EQ(dump["analytics"].back(), event) << "tap " << tap + 1;
    }
  }
}

}  // namespace
