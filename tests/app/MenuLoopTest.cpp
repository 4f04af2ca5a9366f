// The whole loop as a player plays it, by script, on a fresh data folder: the menus write the first-run
// progress, the showroom and level selection start races, wins pay and unlock, the result page leads
// on and back, and coins buy an animal that the next start still owns.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Levels 1 to 3 of the forest pay 100, 110 and 120 (levels.json); the first forest animal for sale,
// RABBIT, costs 300 (animals.json).
const char* const kLoop =
    R"(# First start: the privacy prompt is accepted; with no remote document the boot hands over to
# the menus 5 s later. Then the seven progress keys, the main menu without the chooser.
wait 0.5
click AcceptPrivacyButton
expect /store/firstTime 1
wait 6
expect /scene "MenuScene"
expect /store/totalCoins 0
expect /store/forestAnimalPurchased "100000"
expect /store/africanAnimalPurchased "100000"
expect /store/farmingAnimalPurchased "10000"
expect /store/levelUnlocked 1
expect /store/africanLevelLocked 1
expect /store/farmingLevelLocked 1
expect /menu/page "menu"
expect /menu/chooser false

# Play -> forest -> the free animal -> level 1.
click PlayButton
wait 0.6
click ForestButton
wait 0.6
expect /menu/page "forest"
expect /menu/showroom {"family":"forest","animalIndex":0,"animal":"DEER","button":"select","price":0}
click SelectButton
wait 0.5
expect /menu/page "levelSelection"
expect /menu/levels/0/locked false
expect /menu/levels/1/locked true
click Level1Button
wait 3.5
expect /scene "InGame"
expect /race/family "forest"
expect /race/animal 1
expect /race/level 1

# Two wins, each paid; "Next" goes straight on.
autoplay on
await result 200
expect /race/result/title "You Won"
expect /store/totalCoins 100
click NextButton
frames 2
expect /race/level 2
await result 200
expect /race/result/title "You Won"
expect /store/totalCoins 210
expect /store/levelUnlocked 3

# Level 3 left to the opponent: retry leads back to the menu, which opens on the chooser.
click NextButton
frames 2
expect /race/level 3
autoplay off
await result 200
expect /race/result/title "Opponent Won.. You loose"
click RetryButton
wait 2.5
expect /scene "MenuScene"
expect /menu/page "menu"
expect /menu/chooser true
expect /store/totalCoins 210

# One more win pays for RABBIT.
click ForestButton
wait 0.6
click SelectButton
wait 0.5
expect /menu/levels/2/locked false
click Level3Button
wait 3.5
expect /race/level 3
autoplay on
await result 200
expect /race/result/title "You Won"
expect /store/totalCoins 330
click NextButton
frames 2
autoplay off
await result 200
click RetryButton
wait 2.5
click ForestButton
wait 0.6
click NextAnimalButton
wait 0.6
expect /menu/showroom {"family":"forest","animalIndex":1,"animal":"RABBIT","button":"buy","price":300}
click BuyButton
frames 2
expect /store/totalCoins 30
expect /store/forestAnimalPurchased "110000"
expect /store/falui 1
expect /menu/showroom/button "select"

# Away and back: the showroom opens on the animal bought last, ready to select.
click ShowroomBackButton
wait 0.6
click ForestButton
wait 0.6
expect /menu/showroom {"family":"forest","animalIndex":1,"animal":"RABBIT","button":"select","price":300}
)";

// The next start keeps all of it: nothing is written over, and the showroom still opens on RABBIT.
const char* const kNextStart = R"(# The prompt was accepted once: the boot goes straight on to its hand-over.
wait 6
expect /store/totalCoins 30
expect /store/forestAnimalPurchased "110000"
expect /store/levelUnlocked 4
expect /menu/chooser false
click PlayButton
wait 0.6
click ForestButton
wait 0.6
expect /menu/showroom/animal "RABBIT"
expect /menu/showroom/button "select"
)";

TEST(MenuLoopTest, MenusRacesAndTheShowroomPlayTogetherOnAFreshDataFolder) {
  TempFolder folder;
  const NoRemoteDocument remote;
  const std::string options = "--headless --seed 3 --data-dir " + folder.File("data") + remote.Option() + " --script ";
  const ProgramOutcome loop = RunProgram(options + WriteScript(folder, kLoop));
  ASSERT_EQ(loop.status, 0) << loop.output;

  const ProgramOutcome next = RunProgram(options + WriteScript(folder, kNextStart));
  EXPECT_EQ(next.status, 0) << next.output;
}

}  // namespace
