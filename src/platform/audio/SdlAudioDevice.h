#pragma once
// Sound through SDL2's audio device, mixed by our own `VoiceMixer` in mono 16-bit samples on SDL's
// audio thread: the game makes all its sounds itself, so a codec library would only cost memory. Each
// clip is held in 16-bit mono the first time it plays and kept (a mono 16-bit clip lends its own
// samples). A machine without a sound card plays into SDL's silent "dummy" driver instead, which keeps
// time like a card, so the game runs the same. Finding and opening a driver takes tens of milliseconds,
// so the device takes voices from the moment it is made, and they sound once it is open: a window can
// show its first frame first.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceMixer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class SdlAudioDevice final : public AudioDevice {
public:
  // Closed: voices wait, silent, for Open.
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the sound card, or the dummy driver when it cannot be opened (logged), and plays the voices
  // started so far from their beginning. False, logged, when neither opens. Once only.
  bool Open();
  // SDL's name for the driver playing the sound ("pulseaudio", "alsa", "dummy", ...); empty until open.
  const std::string& DriverName() const { return driver_; }

  VoiceId Start(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;

private:
  // Starts SDL's audio with the driver named by the SDL_AUDIODRIVER hint (SDL's own choice when none)
  // and opens a device in the clips' format. The reason when either fails.
  std::optional<std::string> OpenDevice();
  // Called by SDL on its audio thread, with the device's lock held.
  static void Fill(void* device, std::uint8_t* stream, int bytes);
  std::span<const std::int16_t> SamplesOf(const AudioClipPtr& clip);

  struct Kept {
    AudioClipPtr clip;               // held so its samples live as long as the device
    std::vector<std::int16_t> mono;  // the clip turned into mono 16-bit, unless it already was
  };

  std::uint32_t device_ = 0;
  std::string driver_;
  std::unordered_map<const AudioClip*, Kept> kept_;
  VoiceMixer mixer_;
  VoiceId nextVoice_ = 1;
};
