#pragma once
// A whole file mapped read-only into memory: its pages are read from the disk only when touched, so a
// large file of which little is read (a font, of which a game draws a few dozen glyphs) costs memory
// for the little. The file must not be cut short while mapped.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

class MappedFile {
public:
  // Null when the file cannot be opened or mapped, or is empty (each logged at debug level: callers
  // often try several places).
  static std::unique_ptr<MappedFile> Open(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const unsigned char> Bytes() const { return {data_, size_}; }

private:
  MappedFile(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  const unsigned char* data_;
  std::size_t size_;
};
