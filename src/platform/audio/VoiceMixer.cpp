#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The mix is summed in floats a block at a time, so no voice count can overflow it before clipping.
constexpr std::size_t kBlock = 256;
// The limiter lets go of its gain reduction over about a tenth of a second at 44100 Hz.
const float kRelease = std::exp(-1.0f / (0.1f * 44100.0f));

}  // namespace

void VoiceMixer::Add(VoiceId voice, std::span<const std::int16_t> samples, bool loop, float volume) {
  // A looping voice without samples would never fill a block, and `MixInto` would go round
  // forever.
  if (samples.empty()) return;
  voices_.push_back({voice, samples, 0, loop, std::clamp(volume, 0.0f, 1.0f)});
}

void VoiceMixer::Remove(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& playing) { return playing.id == voice; });
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& playing) { return playing.id == voice; });
}

void VoiceMixer::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

bool VoiceMixer::MixInto(Voice& voice, std::span<float> sums, float gain) {
  std::size_t filled = 0;
  while (filled < sums.size()) {
    if (voice.position == voice.samples.size()) {
      if (!voice.loop) return false;
      voice.position = 0;
    }
    // Copies the longest run that fits both the block and the samples left: a loop of 100 samples
    // fills a block of 256 in runs of 100, 100 and 56, and goes on from 56 next time.
    const std::size_t count = std::min(sums.size() - filled, voice.samples.size() - voice.position);
    for (std::size_t i = 0; i < count; ++i) sums[filled + i] += gain * voice.samples[voice.position + i];
    filled += count;
    voice.position += count;
  }
  // A voice whose last sample was just mixed has ended, unless it goes round again.
  return voice.loop || voice.position < voice.samples.size();
}

void VoiceMixer::Mix(std::span<std::int16_t> out) {
  std::array<float, kBlock> sums{};
  for (std::size_t start = 0; start < out.size(); start += kBlock) {
    const std::span<float> block(sums.data(), std::min(kBlock, out.size() - start));
    std::fill(block.begin(), block.end(), 0.0f);
    std::size_t kept = 0;
    for (Voice& voice : voices_)
      if (MixInto(voice, block, voice.volume * master_)) voices_[kept++] = voice;
    voices_.resize(kept);
    Limit(block, out.subspan(start, block.size()));
  }
}

void VoiceMixer::Limit(std::span<const float> sums, std::span<std::int16_t> out) {
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // The follower jumps up to a louder sample at once, so no sample passes the ceiling.
    envelope_ = std::max(std::abs(sums[i]), envelope_ * kRelease);
    const float gain = envelope_ > kCeiling ? kCeiling / envelope_ : 1.0f;
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(sums[i] * gain), -32768L, 32767L));
  }
}
