/*
 * Reads one file whole into memory and tells what kind of thing a path names. Failures come back
 * as values: each early exit goes through `Failed`, which leaves the bytes empty, so a caller
 * never gets part of a file.
 */
#include "platform/files/FileRead.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

FileRead Failed(FileFailure failure, const std::filesystem::path& file, const std::string& why) {
  return {{}, failure, fmt::format("cannot be read from {}: {}", file.string(), why)};
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t largest) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // Tested before `error`, which can be set for a missing file too and would make it count as
  // unreadable.
  if (status.type() == std::filesystem::file_type::not_found)
    return Failed(FileFailure::missing, file, "there is no such file");
  if (error) return Failed(FileFailure::unreadable, file, error.message());
  if (std::filesystem::is_directory(status)) return Failed(FileFailure::unreadable, file, "it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failed(FileFailure::unreadable, file, std::strerror(errno));
  // Read in pieces rather than by the size the folder reports, so a pipe (--script /dev/stdin) reads too
  // and a file that grows meanwhile cannot slip past the limit.
  FileRead read;
  char piece[64 * 1024];
  // The last piece usually comes up short, which fails the read but leaves a count: 100,000 bytes
  // arrive as 65,536, then 34,464, then nothing.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    read.bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    if (read.bytes.size() > largest)
      return Failed(FileFailure::tooLarge, file, fmt::format("it holds more than the {} bytes allowed", largest));
  }
  // Reaching the end sets only the eof and fail bits, so bad means a real read error.
  if (in.bad()) return Failed(FileFailure::unreadable, file, std::strerror(errno));
  return read;
}

PathKind KindOfPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // An existing path whose attributes cannot be read has type unknown, which `exists` accepts, so
  // it ends as `other`.
  if (status.type() == std::filesystem::file_type::not_found || (error && !std::filesystem::exists(status)))
    return PathKind::nothing;
  if (std::filesystem::is_directory(status)) return PathKind::folder;
  if (std::filesystem::is_regular_file(status)) return PathKind::file;
  return PathKind::other;
}
