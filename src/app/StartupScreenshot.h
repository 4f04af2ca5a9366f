#pragma once
// The screenshot asked for on the command line (--screenshot FILE): taken once the first frames are
// drawn and the scene has settled in, or of the last frame when the run ends sooner.
#include <string>

class Engine;

class StartupScreenshot {
public:
  static constexpr int kAfterFrames = 30;

  // An empty path asks for none.
  explicit StartupScreenshot(std::string path) : path_(std::move(path)) {}

  void AfterFrame(Engine& engine);
  void AtEnd(Engine& engine);

private:
  void Take(Engine& engine);

  std::string path_;
  bool taken_ = false;
};
