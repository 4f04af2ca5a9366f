/*
 * Maps a small binary file and compares its bytes, then checks that a missing file, an empty file
 * and a folder each give a null result.
 */
#include "platform/os/MappedFile.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(MappedFileTest, ShowsTheFileBytesAndRefusesWhatCannotBeMapped) {
  const TempFolder folder;
  // The length is passed explicitly because the text begins with a zero byte and would otherwise
  // end up empty: 4 bytes plus the 6 of "tables" make 10.
  std::ofstream(folder.File("font.bin"), std::ios::binary) << std::string("\x00\x01\x00\x00tables", 10);
  std::ofstream(folder.File("empty.bin"));

  const std::unique_ptr<MappedFile> file = MappedFile::Open(folder.File("font.bin"));
  ASSERT_TRUE(file);
  EXPECT_EQ(std::string(file->Bytes().begin(), file->Bytes().end()), std::string("\x00\x01\x00\x00tables", 10));

  EXPECT_FALSE(MappedFile::Open(folder.File("missing.bin")));
  EXPECT_FALSE(MappedFile::Open(folder.File("empty.bin"))) << "an empty file has nothing to map";
  EXPECT_FALSE(MappedFile::Open(folder.Path())) << "a folder is not a file";
}

}  // namespace
