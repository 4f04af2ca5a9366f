#pragma once
// The files packaged with the game (its data, settings and fonts), read by name below one root folder:
// "levels.json", "fonts/DejaVuSans.ttf". The root is the --assets folder when one is given, otherwise
// where the build packages the files (PackagedRoot), so the game never depends on how it was started.
#include "platform/files/FileRead.h"

#include <filesystem>
#include <string>
#include <string_view>

class AssetFiles {
public:
  explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // The one place that knows where a build puts the packaged files: the "assets" folder beside the
  // program (a build for another platform, whose files are mounted elsewhere, answers its own place).
  // `programArgument` is the program's first argument, used when the system cannot name the program.
  static std::filesystem::path PackagedRoot(const char* programArgument);

  const std::filesystem::path& Root() const { return root_; }
  // Where the file of that name is, for messages and for readers that map a file rather than read it.
  std::filesystem::path PathOf(std::string_view name) const { return root_ / name; }

  FileRead Read(std::string_view name) const { return ReadWholeFile(PathOf(name)); }

private:
  std::filesystem::path root_;
};
