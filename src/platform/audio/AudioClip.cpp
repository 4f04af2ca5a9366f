/*
 * Holds sound samples directly or behind a Deferred that copies of the clip share. Reads of
 * samples, format and channels go through Made, which returns the clip itself or runs the recipe
 * under call_once and returns its result. The name comes from the outer clip, and MakeAhead only
 * starts the same making earlier.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/ClipMaker.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels) {
  Validate(samples);
  samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels) {
  Validate(samples);
  samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, Recipe recipe)
    : name_(std::move(name)), deferred_(std::make_shared<Deferred>()) {
  deferred_->recipe = std::move(recipe);
}

void AudioClip::Deferred::Make() {
  std::call_once(once, [this] {
    AudioClip clip = recipe();
    // Frees whatever the recipe captured; if the recipe throws, this is not reached and a later
    // call tries again.
    recipe = nullptr;
    // What is stored must hold samples itself, as Made follows only one step: a recipe that
    // returns another deferred clip has that one made here and its result copied.
    made = std::make_unique<const AudioClip>(clip.deferred_ ? AudioClip(clip.Made()) : std::move(clip));
  });
}

void AudioClip::MakeAhead() const {
  // The job holds the shared Deferred, not this clip, which may be gone before the job runs.
  if (deferred_) ClipMaker::Shared().Post([deferred = deferred_] { deferred->Make(); });
}

const AudioClip& AudioClip::Made() const {
  if (!deferred_) return *this;
  deferred_->Make();
  return *deferred_->made;
}

template <class T>
void AudioClip::Validate(std::vector<T>& samples) {
  if (channels_ != 1 && channels_ != 2) {
    spdlog::error("Audio clip '{}' has {} channels; it is played as mono", name_, channels_);
    channels_ = 1;
  }
  // Counted after the channel fix above: five stereo samples lose one, while five samples given as
  // 3 channels become mono and keep all.
  if (const std::size_t partial = samples.size() % static_cast<std::size_t>(channels_); partial != 0) {
    spdlog::error("Audio clip '{}' ends in a partial frame; its last sample is dropped", name_);
    samples.resize(samples.size() - partial);
  }
}

SampleFormat AudioClip::Format() const {
  return std::holds_alternative<std::vector<float>>(Made().samples_) ? SampleFormat::Float : SampleFormat::Int16;
}

std::size_t AudioClip::FrameCount() const {
  const AudioClip& made = Made();
  const std::size_t count = std::visit([](const auto& samples) { return samples.size(); }, made.samples_);
  return count / static_cast<std::size_t>(made.channels_);
}

double AudioClip::Length() const { return static_cast<double>(FrameCount()) / kSampleRate; }

float AudioClip::Sample(std::size_t frame, int channel) const {
  if (frame >= FrameCount()) return 0.0f;
  const AudioClip& made = Made();
  // Stereo frame 3, channel 1 is index 7; in mono it is index 3. Any nonzero channel reads the
  // second one.
  const std::size_t index = frame * static_cast<std::size_t>(made.channels_) + (made.channels_ == 1 ? 0 : channel != 0);
  if (const auto* floats = std::get_if<std::vector<float>>(&made.samples_)) return (*floats)[index];
  return static_cast<float>(std::get<std::vector<std::int16_t>>(made.samples_)[index]) / 32768.0f;
}

std::span<const float> AudioClip::FloatSamples() const {
  if (const auto* floats = std::get_if<std::vector<float>>(&Made().samples_)) return *floats;
  return {};
}

std::span<const std::int16_t> AudioClip::Int16Samples() const {
  if (const auto* ints = std::get_if<std::vector<std::int16_t>>(&Made().samples_)) return *ints;
  return {};
}

AudioClip AudioClip::ToInt16() const {
  const AudioClip& made = Made();
  const auto* floats = std::get_if<std::vector<float>>(&made.samples_);
  if (!floats) return AudioClip(name_, made.channels_, std::get<std::vector<std::int16_t>>(made.samples_));
  std::vector<std::int16_t> ints(floats->size());
  std::transform(floats->begin(), floats->end(), ints.begin(), &AudioClip::Quantise);
  return AudioClip(name_, made.channels_, std::move(ints));
}

std::int16_t AudioClip::Quantise(float sample) {
  // 0.5 becomes 16384; 1.0 scales to 32768, one past the largest value, and is clipped to 32767.
  return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768.0f), -32768L, 32767L));
}
