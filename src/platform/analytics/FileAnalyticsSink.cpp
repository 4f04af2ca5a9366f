/*
 * Each write queues its line behind those still unwritten, appends the whole queue to the file,
 * and empties it only when the stream reports success. A failed move or append is logged, and the
 * caller is not told.
 */
#include "platform/analytics/FileAnalyticsSink.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

FileAnalyticsSink::FileAnalyticsSink(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::string FileAnalyticsSink::OlderFile(const std::string& path) {
  const std::filesystem::path file(path);
  // Only the last extension is split off: "a.b.jsonl" becomes "a.b.1.jsonl".
  return (file.parent_path() / (file.stem().string() + ".1" + file.extension().string())).string();
}

void FileAnalyticsSink::MakeRoomFor(std::uintmax_t bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // A file that does not exist yet gives an error here and needs no move. With a cap of 100, 90
  // bytes plus 10 stay and 90 plus 11 move; an empty file takes even a batch above the cap.
  if (error || size == 0 || size + bytes <= maxBytes_) return;
  const std::string older = OlderFile(path_);
  std::filesystem::rename(path_, older, error);
  if (error)
    spdlog::warn("Cannot move the analytics file {} to {} ({}); it grows on", path_, older, error.message());
  else
    spdlog::info("Analytics file {} reached {} bytes; moved to {}", path_, size, older);
}

FileAnalyticsSink::~FileAnalyticsSink() {
  if (unwritten_.empty()) return;
  spdlog::error("{} analytics line(s) were never written to {}:", unwritten_.size(), path_);
  for (const std::string& line : unwritten_) spdlog::error("  {}", line);
}

void FileAnalyticsSink::Write(const std::string& line) {
  unwritten_.push_back(line);
  std::string text;
  for (const std::string& kept : unwritten_) text += kept + "\n";
  MakeRoomFor(text.size());
  // Opened for each write: lines are few (one per page), and a folder that comes back is used again.
  errno = 0;
  // Binary mode keeps "\n" as one byte on every platform, so the size given to MakeRoomFor is the
  // size written.
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  if (file) file << text << std::flush;
  if (!file) {
    spdlog::error("Cannot write analytics to {} ({}); keeping {} line(s) to write later", path_,
                  errno != 0 ? std::strerror(errno) : "unknown reason", unwritten_.size());
    return;
  }
  unwritten_.clear();
}
