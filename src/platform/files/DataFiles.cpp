/*
 * Reads and writes the named files in the run's data folder. A write goes to a neighbouring .part
 * file that is renamed over the real one only once it is complete, so a failed write leaves the
 * earlier contents in place. With no data folder, reads report a missing file and writes return an
 * error text.
 */
#include "platform/files/DataFiles.h"

#include "platform/os/DataFolder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

std::filesystem::path DataFiles::PathOf(std::string_view name) {
  if (DataFolder::Path().empty()) return {};
  return std::filesystem::path(DataFolder::Path()) / name;
}

FileRead DataFiles::Read(std::string_view name) {
  if (DataFolder::Path().empty())
    return {{}, FileFailure::missing, fmt::format("cannot be read: the run has no data folder to keep {} in", name)};
  return ReadWholeFile(PathOf(name));
}

std::optional<std::string> DataFiles::Write(std::string_view name, std::string_view bytes) {
  if (DataFolder::Path().empty()) return fmt::format("the run has no data folder to keep {} in", name);
  const std::filesystem::path file = PathOf(name);
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return fmt::format("{} cannot be written: {}", part.string(), std::strerror(errno));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only now, so the stream is tested after closing.
    out.close();
    if (!out) {
      // Saved first, because removing the file can change errno.
      const std::string why = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      return fmt::format("{} cannot be written whole: {}", part.string(), why);
    }
  }
  std::error_code error;
  std::filesystem::rename(part, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return fmt::format("{} cannot be put in place of {}: {}", part.string(), file.string(), error.message());
  }
  return std::nullopt;
}
