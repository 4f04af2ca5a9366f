#pragma once
// The folder the game keeps its stored keys, log, analytics events and pending reminders in.
#include <string>
#include <utility>

// The requested folder, created with its parents when missing, or, when none is requested, the platform's
// per-user preference folder for this game. Empty, with the reason logged, when no folder can be had.
std::string ResolveDataFolder(const std::string& requested);

// The data folder of this run, for the parts of the game that keep files there. The program sets it
// once at start-up, from ResolveDataFolder; empty until then, and when the run has no folder.
class DataFolder {
public:
  static void Use(std::string folder) { path_ = std::move(folder); }
  static const std::string& Path() { return path_; }

private:
  static inline std::string path_;
};
