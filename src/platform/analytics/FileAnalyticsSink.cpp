/*
 * Appends lines to a file through a backlog: each write adds its line to unwritten_, tries to
 * write the whole backlog, and empties it only on success.
 */
#include "platform/analytics/FileAnalyticsSink.h"

#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fstream>

FileAnalyticsSink::FileAnalyticsSink(std::string path) : path_(std::move(path)) {}

FileAnalyticsSink::~FileAnalyticsSink() {
  if (unwritten_.empty()) return;
  spdlog::error("{} analytics line(s) were never written to {}:", unwritten_.size(), path_);
  for (const std::string& line : unwritten_) spdlog::error("  {}", line);
}

void FileAnalyticsSink::Write(const std::string& line) {
  unwritten_.push_back(line);
  std::string text;
  // With two lines kept from failed writes, a third call writes all three, oldest first.
  for (const std::string& kept : unwritten_) text += kept + "\n";
  // Opened for each write: lines are few (one per page), and a folder that comes back is used again.
  errno = 0;
  // Binary mode keeps each line end a bare "\n" on every platform.
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  // Flushed now so that a write error shows in the stream state tested next.
  if (file) file << text << std::flush;
  if (!file) {
    spdlog::error("Cannot write analytics to {} ({}); keeping {} line(s) to write later", path_,
                  errno != 0 ? std::strerror(errno) : "unknown reason", unwritten_.size());
    return;
  }
  unwritten_.clear();
}
