// The showroom's close-ups as a player sees them, offscreen: the tall animals' close-up shows nothing
// but the stage around the animal, and leaving it the main menu and the next showroom have their own
// view again.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>
#include <string>

namespace {

// The stage camera's home, and the african family's close-up (the giraffe is its fifth animal).
const char* const kScript = R"(wait 0.5
click AcceptPrivacyButton
wait 6
expect /menu/camera [2.5,1.6,-51.5]
click PlayButton
wait 0.6
click AfricanButton
wait 0.6
click NextAnimalButton
click NextAnimalButton
click NextAnimalButton
click NextAnimalButton
wait 1.2
expect /menu/showroom/animal "GIRAFFE"
expect /menu/camera [2.2,4,-57]
screenshot CLOSEUP
click ShowroomBackButton
wait 0.1
expect /menu/page "menu"
expect /menu/camera [2.5,1.6,-51.5]
click ForestButton
wait 1.2
expect /menu/showroom/animal "DEER"
expect /menu/camera [2.5,1.6,-51.5]
quit
)";

// The sky's colours run from a light blue at the horizon to a deeper blue above; the stage is dark.
bool LooksLikeSky(const unsigned char* rgb) { return rgb[2] > 200 && rgb[1] > 120; }

TEST(ShowroomCameraProgramTest, CloseUpShowsOnlyTheStageAndLeavingItRestoresEveryPagesView) {
  TempFolder folder;
  const NoRemoteDocument remote;
  std::string script = kScript;
  const std::string closeUp = folder.File("closeup.png");
  script.replace(script.find("CLOSEUP"), 7, closeUp);
  const ProgramOutcome run = RunProgram("--offscreen --data-dir " + folder.File("data") + remote.Option() +
                                        " --script " + WriteScript(folder, script));
  ASSERT_EQ(run.status, 0) << run.output;

  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
      stbi_load(closeUp.c_str(), &width, &height, &channels, 3), &stbi_image_free);
  ASSERT_TRUE(pixels) << "expected a PNG at " << closeUp;
  // The screen's edges, two pixels in, where no UI element reaches.
  int sky = 0;
  for (int x = 0; x < width; ++x)
    for (int y : {2, height - 3}) sky += LooksLikeSky(pixels.get() + 3 * (y * width + x));
  for (int y = 0; y < height; ++y)
    for (int x : {2, width - 3}) sky += LooksLikeSky(pixels.get() + 3 * (y * width + x));
  EXPECT_EQ(sky, 0) << "expected only the stage at the close-up's edges, got " << sky << " pixels of sky";
}

}  // namespace
