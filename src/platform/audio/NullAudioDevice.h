#pragma once
// The device of headless runs and tests: plays nothing, records the clips started (the latest
// kRecordedStarts of them: a run of any length keeps the same few kilobytes), and keeps track of which
// are still sounding. A voice sounds for its clip's length of unscaled time, as a sound card plays on
// while the game is frozen at time scale 0; a looping voice sounds until stopped.
#include "platform/audio/AudioDevice.h"

#include <cstddef>
#include <deque>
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
  // Far more than a scene plays at once or a test looks back on.
  static constexpr std::size_t kRecordedStarts = 256;

  explicit NullAudioDevice(const GameTime& time) : time_(time) {}

  VoiceId Start(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // The latest starts, oldest first, at most kRecordedStarts.
  const std::deque<PlayedSound>& Played() const { return played_; }
  // The starts still sounding, oldest first, each with its volume as heard now (after any change of
  // the master volume since it started).
  std::vector<PlayedSound> Playing() const;

private:
  struct Voice {
    PlayedSound start;
    double startedAt;  // unscaled seconds
    double length;
    bool loop;
    float sourceVolume;
  };

  bool Sounding(const Voice& voice) const;

  const GameTime& time_;
  std::deque<PlayedSound> played_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  float masterVolume_ = 1.0f;
};
