#pragma once
// The device of headless runs and tests: plays nothing, records every clip started, and keeps track of
// which are still sounding. A voice sounds for its clip's length of unscaled time, as a sound card plays
// on while the game is frozen at time scale 0; a looping voice sounds until stopped.
#include "platform/audio/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

class GameTime;

struct PlayedSound {
  std::string clip;
  std::string source;
  double time = 0.0;  // game time of the start, seconds
  bool oneShot = false;
  bool loop = false;
  float volume = 0.0f;  // as heard: the source's volume times the master volume
};

class NullAudioDevice : public AudioDevice {
public:
  explicit NullAudioDevice(const GameTime& time) : time_(time) {}

  VoiceId Start(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // Every start, oldest first.
  const std::vector<PlayedSound>& Played() const { return played_; }
  // The starts still sounding, oldest first, each with its volume as heard now (after any change of
  // the master volume since it started).
  std::vector<PlayedSound> Playing() const;

private:
  struct Voice {
    std::size_t record;
    double startedAt;  // unscaled seconds
    double length;
    bool loop;
    float sourceVolume;
  };

  bool Sounding(const Voice& voice) const;

  const GameTime& time_;
  std::vector<PlayedSound> played_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  float masterVolume_ = 1.0f;
};
