/*
 * Opens, checks and maps a file in one step, so a MappedFile is made only with a live, non-empty
 * mapping, which its destructor releases.
 */
#include "platform/os/MappedFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    spdlog::debug("'{}' cannot be opened: {}", path.string(), std::strerror(errno));
    return nullptr;
  }
  struct stat status {};
  // A directory can be opened read-only too, and mmap refuses a length of zero, so both are turned
  // away here.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
    spdlog::debug("'{}' is not a file with something in it", path.string());
    ::close(file);
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  // Saved at once, since close may overwrite errno before the failure is logged.
  const int mapError = errno;
  // The mapping keeps the file; the descriptor is no longer needed.
  ::close(file);
  if (data == MAP_FAILED) {
    spdlog::debug("'{}' cannot be mapped: {}", path.string(), std::strerror(mapError));
    return nullptr;
  }
  return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const unsigned char*>(data), size));
}

MappedFile::~MappedFile() { ::munmap(const_cast<unsigned char*>(data_), size_); }
