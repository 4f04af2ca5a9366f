#pragma once
// A piece of sound: mono or stereo PCM at 44100 Hz, interleaved by channel, held as floats (what the
// synthesiser makes) or as 16-bit integers. Clips are shared by every source that plays them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

enum class SampleFormat { Float, Int16 };

class AudioClip {
public:
  static constexpr int kSampleRate = 44100;

  // Channel counts other than 1 and 2 are taken as mono; a trailing partial frame is dropped. Both are
  // logged.
  AudioClip(std::string name, int channels, std::vector<float> samples);
  AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Channels() const { return channels_; }
  SampleFormat Format() const;
  std::size_t FrameCount() const;
  // In seconds.
  double Length() const;

  // One sample as a float (16-bit samples scaled into [-1, 1]). A mono clip answers every channel with
  // its one channel, so clips of either kind mix alike. Frames past the end read as silence.
  float Sample(std::size_t frame, int channel) const;
  // The raw samples of the clip's own format; the other one is empty.
  std::span<const float> FloatSamples() const;
  std::span<const std::int16_t> Int16Samples() const;

private:
  template <class T>
  void Validate(std::vector<T>& samples);

  std::string name_;
  int channels_;
  std::variant<std::vector<float>, std::vector<std::int16_t>> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
