// A network's full-screen ad as the player sees it in the program: a page of its own in front of the
// frozen game, reaching every corner of the screen, with the network's name and the viewer's part.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"
#include "platform/render/gles/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// How many pixels of the square of `side` pixels in a corner differ between the two pictures.
int ChangedInCorner(const Picture& a, const Picture& b, int cornerX, int cornerY, int side) {
  int changed = 0;
  const int x0 = cornerX == 0 ? 0 : a.width - side, y0 = cornerY == 0 ? 0 : a.height - side;
  for (int y = y0; y < y0 + side; ++y)
    for (int x = x0; x < x0 + side; ++x) changed += a.At(x, y) != b.At(x, y);
  return changed;
}

TEST(AdPageProgramTest, AShownAdCoversTheWholeScreenInFrontOfTheFrozenGame) {
  TempFolder folder;
  const NoRemoteDocument remote;
  const std::string game = folder.File("game.png"), ad = folder.File("ad.png");
  const ProgramOutcome run = RunProgram("--offscreen --data-dir " + folder.File("data") + remote.Option() +
                                        " --ads B:watch=3,viewer=skip --script " +
                                        WriteScript(folder,
                                                    "click AcceptPrivacyButton\n"
                                                    "wait 16\n"
                                                    "click FreeGiftButton\n"
                                                    "wait 1\n"
                                                    "screenshot " +
                                                        game +
                                                        "\n"
                                                        "click WatchVideo\n"
                                                        "frames 20\n"
                                                        "expect /ads/onScreen/network \"NetworkB\"\n"
                                                        "screenshot " +
                                                        ad +
                                                        "\n"
                                                        "dump\n"
                                                        "quit\n"));
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture frozen = Picture::Read(game), shown = Picture::Read(ad);
  ASSERT_EQ(frozen.width, 1280);
  ASSERT_EQ(shown.width, 1280);
  constexpr int kSide = 24;
  for (const int x : {0, 1})
    for (const int y : {0, 1})
      EXPECT_GT(ChangedInCorner(frozen, shown, x, y, kSide), kSide * kSide * 9 / 10)
          << "expected the ad page over the corner " << (y ? "top" : "bottom") << "-" << (x ? "right" : "left");
  for (const char* text : {"Ad  \u00b7  NetworkB  \u00b7  Video", "Viewer: skips the video (no reward)"})
    EXPECT_NE(run.output.find(text), std::string::npos) << "expected the page to say " << text;
}

}  // namespace
