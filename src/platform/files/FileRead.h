#pragma once
// The whole of one file, read for the game: its bytes, or why there are none, in words a log line and
// the player's error page can show. Every file the game reads comes through here: the packaged assets
// (AssetFiles.h), the data folder (DataFiles.h) and the files a command-line option names.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

enum class FileFailure { missing, unreadable, tooLarge };

struct FileRead {
  std::string bytes;
  // With a failure: what went wrong, naming the file ("cannot be read from F: there is no such file").
  std::optional<FileFailure> failure;
  std::string reason;

  bool Ok() const { return !failure.has_value(); }
};

// Nothing the game reads whole comes near this; a larger file is a mistake (a wrong path, a disk image)
// that would otherwise be read into memory.
inline constexpr std::size_t kLargestFileRead = 16 * 1024 * 1024;

FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t largest = kLargestFileRead);

// What a path names, for options that must name a folder or a file.
enum class PathKind { nothing, file, folder, other };
PathKind KindOfPath(const std::filesystem::path& path);
