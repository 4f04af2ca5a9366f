/*
 * Checks how a request for a data folder becomes a usable path. A named folder comes back
 * unchanged, created with its parents where needed, while a path blocked by a file gives an empty
 * string and one logged error. An empty request takes the per-user route, so its fixture redirects
 * the environment before the call and restores it afterwards.
 */
#include "platform/os/DataFolder.h"

#include "platform/TempFolder.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, ARequestedFolderIsCreatedWithItsParents) {
  TempFolder folder;
  const std::string requested = folder.File("a/b/data");

  EXPECT_EQ(ResolveDataFolder(requested), requested);
  EXPECT_TRUE(fs::is_directory(requested)) << "expected " << requested << " to be created";
}

TEST(DataFolderTest, AnExistingFolderIsUsedWithItsContents) {
  TempFolder folder;
  std::ofstream(folder.File("progress.db")) << "kept";

  EXPECT_EQ(ResolveDataFolder(folder.Path().string()), folder.Path().string());
  EXPECT_TRUE(fs::exists(folder.File("progress.db"))) << "expected the folder's files to stay";
}

TEST(DataFolderTest, AFileInTheWayGivesNoFolderAndSaysWhy) {
  TempFolder folder;
  std::ofstream(folder.File("taken")) << "not a folder";
  // The first path is the file itself, the second needs that file as its parent. The log capture
  // is made inside the loop, so the count of one error holds for each path separately.
  for (const std::string& requested : {folder.File("taken"), folder.File("taken/data")}) {
    LogCapture log;
    EXPECT_EQ(ResolveDataFolder(requested), "") << "for " << requested;
    const std::vector<std::string> errors = log.Lines(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u) << "expected one error for " << requested << ", got " << errors.size();
    EXPECT_NE(errors.front().find(requested), std::string::npos) << "expected the folder in: " << errors.front();
  }
}

// SDL builds the per-user folder from XDG_DATA_HOME on Linux; pointing it at a temporary folder keeps
// the test away from the real one.
class PerUserFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The value is copied because the setenv below may invalidate the pointer getenv returned.
    if (const char* value = std::getenv("XDG_DATA_HOME")) previous_ = value;
    setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (previous_)
      setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

  TempFolder folder_;
  // Empty means the variable was not set at all, which differs from being set to an empty string;
  // TearDown then removes it instead of writing a value.
  std::optional<std::string> previous_;
};

TEST_F(PerUserFolderTest, NoRequestGivesTheGamesPerUserFolder) {
  const std::string expected = folder_.File("ZorvoGames/AnimalRace");

  EXPECT_EQ(ResolveDataFolder(""), expected);
  EXPECT_TRUE(fs::is_directory(expected)) << "expected " << expected << " to be created";
}

}  // namespace
