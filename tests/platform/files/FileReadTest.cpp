// The game's file readers: a whole file, or a failure whose reason names the file; the data folder's
// files replaced whole.
#include "platform/files/AssetFiles.h"
#include "platform/files/DataFiles.h"
#include "platform/files/FileRead.h"
#include "platform/os/DataFolder.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FileReadTest, AFileIsReadWholeOrRefusedWithAReasonNamingIt) {
  TempFolder folder;
  // The length is given because the zero byte would otherwise end the text: five characters up to
  // the newline, the zero, six letters and 0xff make 13.
  const std::string bytes("line\n\0binary\xff", 13);
  std::ofstream(folder.File("whole.bin"), std::ios::binary) << bytes;
  std::ofstream(folder.File("empty.txt"), std::ios::binary);
  // One byte over the limit of 100 used below.
  std::ofstream(folder.File("big.txt"), std::ios::binary) << std::string(101, 'x');
  std::filesystem::create_directory(folder.File("folder"));

  struct Row {
    const char* name;
    std::optional<FileFailure> failure;
    const char* reasonEnd;
  };
  const Row rows[] = {
      {"whole.bin", std::nullopt, ""},
      {"empty.txt", std::nullopt, ""},
      {"missing.txt", FileFailure::missing, ": there is no such file"},
      {"folder", FileFailure::unreadable, ": it is a folder"},
      {"big.txt", FileFailure::tooLarge, ": it holds more than the 100 bytes allowed"},
  };
  for (const Row& row : rows) {
    // The limit is passed for every row, so the two files read without failure also show that it
    // leaves smaller files alone.
    const FileRead read = ReadWholeFile(folder.File(row.name), 100);
    EXPECT_EQ(read.failure, row.failure) << row.name;
    if (row.failure) {
      EXPECT_EQ(read.reason, "cannot be read from " + folder.File(row.name) + row.reasonEnd);
      // A refused file hands over no bytes, not even the first 100 of the one that is too large.
      EXPECT_EQ(read.bytes, "") << row.name;
    } else {
      EXPECT_EQ(read.reason, "") << row.name;
    }
  }
  EXPECT_EQ(ReadWholeFile(folder.File("whole.bin")).bytes, bytes) << "expected every byte, the zero included";
}

TEST(FileReadTest, APipeIsReadToItsEnd) {
  // Files under /proc report a size of 0 while holding text, so a reader that trusted the size
  // would return nothing; it has to read until the end comes.
  const FileRead read = ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(read.Ok()) << read.reason;
  EXPECT_NE(read.bytes.find("Name:"), std::string::npos) << "expected a file whose size the folder does not know read";
}

TEST(FileReadTest, KindOfPathTellsFilesFromFoldersAndNothing) {
  TempFolder folder;
  std::ofstream(folder.File("a.txt")) << "a";
  EXPECT_EQ(KindOfPath(folder.File("a.txt")), PathKind::file);
  EXPECT_EQ(KindOfPath(folder.Path()), PathKind::folder);
  EXPECT_EQ(KindOfPath(folder.File("none")), PathKind::nothing);
  // A character device is neither a regular file nor a folder.
  EXPECT_EQ(KindOfPath("/dev/null"), PathKind::other);
}

TEST(FileReadTest, AssetsAreReadByNameBelowTheirRoot) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("fonts"));
  std::ofstream(folder.File("fonts/face.ttf")) << "glyphs";
  const AssetFiles assets(folder.Path());
  EXPECT_EQ(assets.Read("fonts/face.ttf").bytes, "glyphs");
  EXPECT_EQ(assets.Read("levels.json").failure, FileFailure::missing);
  // The path is put together without looking for the file, which is not there.
  EXPECT_EQ(assets.PathOf("levels.json"), folder.Path() / "levels.json");
  EXPECT_EQ(AssetFiles::PackagedRoot("").filename(), "assets") << "expected the packaged files in an assets folder";
}

class DataFilesTest : public ::testing::Test {
protected:
  // The data folder is set through a static call and outlives the test, while the temporary folder
  // goes with the fixture. Unset here, it cannot point the next test at a folder that is gone.
  void TearDown() override { DataFolder::Use({}); }
  TempFolder folder;
};

TEST_F(DataFilesTest, AFileIsReplacedWholeAndLeavesNothingBeside) {
  DataFolder::Use(folder.Path().string());
  ASSERT_EQ(DataFiles::Write("game.xml", "a longer first text"), std::nullopt);
  // Shorter than the first text on purpose: writing over the old bytes in place would leave the
  // rest of the longer text behind.
  ASSERT_EQ(DataFiles::Write("game.xml", "short"), std::nullopt);
  EXPECT_EQ(DataFiles::Read("game.xml").bytes, "short");
  // Counts the folder's entries; a default-made iterator marks the end.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
      << "expected no part-written file left beside";
}

TEST_F(DataFilesTest, AWriteThatFailsLeavesTheOldFileAndSaysWhy) {
  DataFolder::Use(folder.Path().string());
  ASSERT_EQ(DataFiles::Write("game.xml", "kept"), std::nullopt);
  // A folder in the way of the part-written file: the write cannot begin.
  std::filesystem::create_directory(folder.File("game.xml.part"));
  // Writing goes to game.xml.part first, so a failure there happens before game.xml is touched,
  // and the old text stays readable.
  const std::optional<std::string> refusal = DataFiles::Write("game.xml", "lost");
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("game.xml.part cannot be written"), std::string::npos) << *refusal;
  EXPECT_EQ(DataFiles::Read("game.xml").bytes, "kept");
}

TEST_F(DataFilesTest, WithoutADataFolderNothingIsReadOrWritten) {
  // With no folder, reading counts as a missing file, writing returns a reason, and the path is
  // empty, so callers need no check of their own first.
  DataFolder::Use({});
  EXPECT_EQ(DataFiles::Read("game.xml").failure, FileFailure::missing);
  EXPECT_EQ(DataFiles::Write("game.xml", "x"), "the run has no data folder to keep game.xml in");
  EXPECT_EQ(DataFiles::PathOf("game.xml"), std::filesystem::path());
}

}  // namespace
