#pragma once
// Appends the analytics lines to a file ("analytics.jsonl" in the data folder). A line that cannot be
// written is logged and kept; each later write tries the kept lines again first, in order, so none is
// lost while the run lasts, and any still unwritten at the end are logged in full.
//
// The file is capped as the log is: a write that would take it past `maxBytes` first moves it to
// "analytics.1.jsonl" (replacing the one there), so the folder holds at most two files of events.
#include "platform/analytics/AnalyticsSink.h"

#include <cstdint>
#include <string>
#include <vector>

class FileAnalyticsSink final : public AnalyticsSink {
public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 2 * 1024 * 1024;

  explicit FileAnalyticsSink(std::string path, std::uintmax_t maxBytes = kMaxBytes);
  // Where the older lines go: "analytics.jsonl" → "analytics.1.jsonl".
  static std::string OlderFile(const std::string& path);
  ~FileAnalyticsSink() override;
  FileAnalyticsSink(const FileAnalyticsSink&) = delete;
  FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

  void Write(const std::string& line) override;
  // The lines not written yet, oldest first.
  const std::vector<std::string>& Unwritten() const { return unwritten_; }

private:
  void MakeRoomFor(std::uintmax_t bytes);

  std::string path_;
  std::uintmax_t maxBytes_;
  std::vector<std::string> unwritten_;
};
