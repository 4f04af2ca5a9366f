#pragma once
// Where the analytics client's lines go: one JSON object a line.
#include <string>

class AnalyticsSink {
public:
  virtual ~AnalyticsSink() = default;
  virtual void Write(const std::string& line) = 0;
};
