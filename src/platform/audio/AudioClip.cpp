#include "platform/audio/AudioClip.h"

#include <spdlog/spdlog.h>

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

template <class T>
void AudioClip::Validate(std::vector<T>& samples) {
  if (channels_ != 1 && channels_ != 2) {
    spdlog::error("Audio clip '{}' has {} channels; it is played as mono", name_, channels_);
    channels_ = 1;
  }
  if (const std::size_t partial = samples.size() % static_cast<std::size_t>(channels_); partial != 0) {
    spdlog::error("Audio clip '{}' ends in a partial frame; its last sample is dropped", name_);
    samples.resize(samples.size() - partial);
  }
}

SampleFormat AudioClip::Format() const {
  return std::holds_alternative<std::vector<float>>(samples_) ? SampleFormat::Float : SampleFormat::Int16;
}

std::size_t AudioClip::FrameCount() const {
  const std::size_t count = std::visit([](const auto& samples) { return samples.size(); }, samples_);
  return count / static_cast<std::size_t>(channels_);
}

double AudioClip::Length() const { return static_cast<double>(FrameCount()) / kSampleRate; }

float AudioClip::Sample(std::size_t frame, int channel) const {
  if (frame >= FrameCount()) return 0.0f;
  const std::size_t index = frame * static_cast<std::size_t>(channels_) + (channels_ == 1 ? 0 : channel != 0);
  if (const auto* floats = std::get_if<std::vector<float>>(&samples_)) return (*floats)[index];
  return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[index]) / 32768.0f;
}

std::span<const float> AudioClip::FloatSamples() const {
  if (const auto* floats = std::get_if<std::vector<float>>(&samples_)) return *floats;
  return {};
}

std::span<const std::int16_t> AudioClip::Int16Samples() const {
  if (const auto* ints = std::get_if<std::vector<std::int16_t>>(&samples_)) return *ints;
  return {};
}
