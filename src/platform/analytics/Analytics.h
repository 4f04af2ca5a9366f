#pragma once
// The process-wide analytics client: initialisation and progression events. Each goes to the
// installed sink as one JSON line, and the run's events are kept for the dump. Main thread only.
// Without an installed sink the lines are kept in memory.
#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/ProgressionEvent.h"

#include <memory>
#include <string>
#include <vector>

class Analytics {
public:
  // Starts a fresh run: the sink (null: in memory), no events, not initialised.
  static void Install(std::unique_ptr<AnalyticsSink> sink);

  // Writes {"event":"initialise"}, which marks the start of a run in the appended file.
  static void Initialize();

  static void NewProgressionEvent(ProgressionStatus status, const std::string& progression01);
  static void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02);

  // The run's events, oldest first.
  static const std::vector<ProgressionEvent>& Events();
};
