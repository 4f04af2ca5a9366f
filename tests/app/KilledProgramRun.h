#pragma once
// Runs the built program in the background and ends it with SIGKILL once a given time has passed, as a
// phone ends an app without warning, keeping what the program printed before it died.
#include <chrono>
#include <string>
#include <vector>

struct KilledRunOutcome {
  bool killed = false;                               // false when the program ended by itself in time
  int status = -1;                                   // its exit status when it ended by itself
  std::string output;                                // its standard output (the log is kept in the data folder)
  std::vector<std::chrono::milliseconds> lineTimes;  // when each line of the output arrived, from the start
  std::chrono::milliseconds elapsed{0};
};

KilledRunOutcome RunProgramKilledAfter(const std::vector<std::string>& arguments, std::chrono::milliseconds delay);
