#pragma once
// Appends the analytics lines to a file ("analytics.jsonl" in the data folder). A line that cannot be
// written is logged and kept; each later write tries the kept lines again first, in order, so none is
// lost while the run lasts, and any still unwritten at the end are logged in full.
#include "platform/analytics/AnalyticsSink.h"

#include <string>
#include <vector>

class FileAnalyticsSink final : public AnalyticsSink {
public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit FileAnalyticsSink(std::string path);
  ~FileAnalyticsSink() override;
  FileAnalyticsSink(const FileAnalyticsSink&) = delete;
  FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

  void Write(const std::string& line) override;
  // The lines not written yet, oldest first.
  const std::vector<std::string>& Unwritten() const { return unwritten_; }

private:
  std::string path_;
  std::vector<std::string> unwritten_;
};
