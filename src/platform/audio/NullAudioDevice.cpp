/*
 * Produces no sound: it records starts and works out from the clock which voices would still be
 * sounding. Start files each one twice, in a bounded history and in the voice map that Stop,
 * IsPlaying and Playing use. An ended voice can stay in the map until the next Start, so readers
 * test Sounding too.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/time/GameTime.h"

VoiceId NullAudioDevice::Start(const PlayRequest& request) {
  std::erase_if(voices_, [this](const auto& entry) { return !Sounding(entry.second); });
  const PlayedSound start{request.clip->Name(), request.sourceName, time_.Now(),
                          request.oneShot,      request.loop,       request.volume * masterVolume_};
  if (played_.size() == kRecordedStarts) played_.pop_front();
  played_.push_back(start);
  const VoiceId id = nextVoice_++;
  // A loop sounds until stopped, whatever its length: its samples need not be made to tell.
  const double length = request.loop ? 0.0 : request.clip->Length();
  voices_.emplace(id, Voice{start, time_.UnscaledNow(), length, request.loop, request.volume});
  return id;
}

void NullAudioDevice::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && Sounding(found->second);
}

std::vector<PlayedSound> NullAudioDevice::Playing() const {
  std::vector<PlayedSound> playing;
  for (const auto& [id, voice] : voices_)
    if (Sounding(voice)) {
      playing.push_back(voice.start);
      // The recorded volume has the master volume at the start; this one uses the current.
      playing.back().volume = voice.sourceVolume * masterVolume_;
    }
  return playing;
}

bool NullAudioDevice::Sounding(const Voice& voice) const {
  // A 2-second clip started at 10 has ended at exactly 12.
  return voice.loop || time_.UnscaledNow() - voice.startedAt < voice.length;
}
