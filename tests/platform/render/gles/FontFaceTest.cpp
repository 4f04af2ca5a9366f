// Which files the renderer takes for its font: the first real one, never a cut-short or foreign file,
// which the font reader would read past the end of.
#include "platform/render/gles/FontFace.h"

#include "platform/TempFolder.h"
#include "platform/render/gles/TestFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string BytesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FontFaceTest, SkipsFilesThatAreNoWholeFontAndTakesTheFirstThatIs) {
  const TempFolder folder;
  const std::filesystem::path font = GlesRenderer::GameFonts(AssetFiles(ProgramAssetsFolder())).text.front();
  const std::string whole = BytesOf(font);
  ASSERT_GT(whole.size(), 100000u);
  std::ofstream(folder.File("cut.ttf"), std::ios::binary) << whole.substr(0, 4096);
  std::ofstream(folder.File("tiny.ttf"), std::ios::binary) << whole.substr(0, 6);
  std::ofstream(folder.File("text.ttf"), std::ios::binary) << "not a font at all, only words";

  for (const char* bad : {"cut.ttf", "tiny.ttf", "text.ttf", "missing.ttf"})
    EXPECT_FALSE(FontFace::LoadFirst({folder.File(bad)})) << bad;

  const std::unique_ptr<FontFace> face =
      FontFace::LoadFirst({folder.File("cut.ttf"), folder.File("missing.ttf"), font});
  ASSERT_TRUE(face) << "expected the whole font after the bad candidates";
  EXPECT_GT(face->Advance(U'W'), face->Advance(U'i'));
  EXPECT_FALSE(face->Picture(U'A', 48.0f, 6).distances.empty());
}

}  // namespace
