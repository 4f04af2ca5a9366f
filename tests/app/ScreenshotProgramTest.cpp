// Screenshots from the program as scripts and tests take them: offscreen with no display, refused
// with a clear message where nothing is drawn.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <string>

namespace {

// An offscreen run draws with no display: the start-up screenshot and the script's both come out as
// pictures of the window's size. A headless run draws nothing and says so.
TEST(ScreenshotProgramTest, OffscreenRunsTakeScreenshotsAndHeadlessRunsRefuse) {
  TempFolder folder;
  const NoRemoteDocument remote;
  const std::string data = " --data-dir " + folder.File("data") + remote.Option();
  const std::string scripted = folder.File("scripted.png");
  ProgramOutcome shot = RunProgram("--offscreen" + data + " --screenshot " + folder.File("start.png") + " --script " +
                                   WriteScript(folder, "frames 40\nscreenshot " + scripted + "\nquit\n"));
  EXPECT_EQ(shot.status, 0) << shot.output;
  for (const std::string& path : {folder.File("start.png"), scripted}) {
    int width = 0, height = 0, channels = 0;
    EXPECT_TRUE(stbi_info(path.c_str(), &width, &height, &channels)) << "expected a PNG at " << path;
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
  }

  ProgramOutcome refused =
      RunProgram("--headless" + data + " --script " + WriteScript(folder, "frames 1\nscreenshot x.png\n"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("script.txt:2: cannot take the screenshot 'x.png': nothing is drawn in a headless run"),
            std::string::npos)
      << refused.output;

  ProgramOutcome badOptions = RunProgram("--headless --screenshot x.png");
  EXPECT_EQ(badOptions.status, 2);
  EXPECT_NE(badOptions.output.find("--screenshot needs frames drawn"), std::string::npos) << badOptions.output;
}

// --window sets the screen's shape: the pictures come out at that size, with the menus laid out on it.
// A size that is no size is refused at start, naming the option.
TEST(ScreenshotProgramTest, WindowOptionSetsThePicturesSize) {
  TempFolder folder;
  const NoRemoteDocument remote;
  const std::string data = " --data-dir " + folder.File("data") + remote.Option();
  const std::string picture = folder.File("phone.png");
  ProgramOutcome shot = RunProgram("--offscreen --window 844x390" + data + " --script " +
                                   WriteScript(folder, "frames 2\nscreenshot " + picture + "\nquit\n"));
  EXPECT_EQ(shot.status, 0) << shot.output;
  int width = 0, height = 0, channels = 0;
  ASSERT_TRUE(stbi_info(picture.c_str(), &width, &height, &channels)) << "expected a PNG at " << picture;
  EXPECT_EQ(width, 844);
  EXPECT_EQ(height, 390);

  for (const char* size : {"844", "844x", "x390", "0x390", "844x-1", "844x390x2", "9000x390", "wide"}) {
    ProgramOutcome refused = RunProgram(std::string("--headless --window ") + size + data);
    EXPECT_EQ(refused.status, 2) << size << ":\n" << refused.output;
    EXPECT_NE(refused.output.find("--window needs WIDTHxHEIGHT"), std::string::npos) << size << ":\n" << refused.output;
  }
}

}  // namespace
