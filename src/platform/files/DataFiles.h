#pragma once
// Files the game keeps in this run's data folder (DataFolder.h), read and written whole by name:
// a copy of a downloaded document, read back before it is used.
#include "platform/files/FileRead.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataFiles {
public:
  // Where the file of that name is kept; empty when the run has no data folder.
  static std::filesystem::path PathOf(std::string_view name);

  static FileRead Read(std::string_view name);
  // Replaces the file with `bytes`: written beside it first and then put in its place, so a failed
  // write leaves the old file whole. Why it could not be written, or nothing.
  static std::optional<std::string> Write(std::string_view name, std::string_view bytes);
};
