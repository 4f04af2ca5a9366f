#pragma once
// What a run draws on and plays through, by its mode:
//   headless   the engine's null renderer and recording sound device (nothing shown, nothing heard)
//   offscreen  headless timing and sound, and the GL ES renderer through SDL's offscreen video
//              driver, drawing the scene when a screenshot is taken: pictures with no display
//   window     a window with the GL ES renderer, and sound through SDL2's audio device, opened once
//              the first frame is on the screen (finding a driver takes tens of milliseconds; the
//              sounds of that frame wait for it)
#include "platform/files/AssetFiles.h"

#include <memory>

class Engine;
class GlWindow;
class SdlAudioDevice;

enum class RunMode { Headless, Offscreen, Window };

class Backends {
public:
  Backends(Engine& engine, RunMode mode, const AssetFiles& assets);
  // Hands the engine its null renderer back while the GL context still exists.
  ~Backends();
  Backends(const Backends&) = delete;
  Backends& operator=(const Backends&) = delete;

  // False when the mode needs a window and none could be opened (logged).
  bool Ready() const { return mode_ == RunMode::Headless || window_; }
  // Null in a headless run.
  GlWindow* Window() const { return window_.get(); }
  // After a frame is shown: the first time, a window's sound device opens (without one, logged, the
  // game goes on silent).
  void AfterPresent();

private:
  Engine& engine_;
  RunMode mode_;
  std::unique_ptr<GlWindow> window_;
  SdlAudioDevice* soundCard_ = nullptr;  // the audio facility's device until it is open
};
