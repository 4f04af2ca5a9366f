#pragma once
// Sound through SDL2_mixer, mixed in mono 16-bit samples: each clip becomes a mixer chunk the first
// time it plays and is kept (a mono 16-bit clip lends its own samples), each voice plays on a mixer
// channel (more are made when all are busy), and the master volume is the mixer's. A machine without
// a sound card plays into SDL's silent "dummy" driver instead, which keeps time like a card, so the
// game runs the same.
#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

class SdlMixerAudioDevice final : public AudioDevice {
public:
  // The sound card, or the dummy driver when it cannot be opened (logged); null, logged, when neither
  // opens.
  static std::unique_ptr<SdlMixerAudioDevice> Open();
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  // SDL's name for the driver playing the sound ("pulseaudio", "alsa", "dummy", ...).
  const std::string& DriverName() const { return driver_; }

  VoiceId Start(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;

private:
  explicit SdlMixerAudioDevice(std::string driver);

  Mix_Chunk* ChunkOf(const AudioClipPtr& clip);
  // The mixer channel playing the voice, or -1 when it plays nowhere any more.
  int ChannelOf(VoiceId voice) const;

  struct Chunk {
    AudioClipPtr clip;  // held so its address names it for the life of the device
    Mix_Chunk* chunk = nullptr;
  };

  std::string driver_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::vector<VoiceId> channelVoices_;  // the voice each channel was last given
  VoiceId nextVoice_ = 1;
};
