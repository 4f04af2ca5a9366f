#pragma once
// Keeps the analytics lines in memory: for tests, and for runs without a data folder.
#include "platform/analytics/AnalyticsSink.h"

#include <vector>

class MemoryAnalyticsSink final : public AnalyticsSink {
public:
  void Write(const std::string& line) override { lines_.push_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }

private:
  std::vector<std::string> lines_;
};
