#pragma once
// A piece of sound: mono or stereo PCM at 44100 Hz, interleaved by channel, held as floats (what the
// synthesiser makes) or as 16-bit integers, or made by a recipe the first time anything but its name
// is asked for. Clips are shared by every source that plays them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <variant>
#include <vector>

enum class SampleFormat { Float, Int16 };

class AudioClip {
public:
  static constexpr int kSampleRate = 44100;
  using Recipe = std::function<AudioClip()>;

  // Channel counts other than 1 and 2 are taken as mono; a trailing partial frame is dropped. Both are
  // logged.
  AudioClip(std::string name, int channels, std::vector<float> samples);
  AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
  // Made by the recipe when first played or read, once, on the thread that asks: for clips a scene
  // holds ready but may never play. The recipe's clip gives everything but the name. Copies share
  // what it made.
  AudioClip(std::string name, Recipe recipe);

  // A clip made by a recipe is made now on the clip-making thread (ClipMaker), unless it has been made
  // already: for clips a scene is about to play, so that their first play finds them ready. Its first
  // play still makes it at once when the thread has not reached it yet.
  void MakeAhead() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Channels() const { return Made().channels_; }
  SampleFormat Format() const;
  std::size_t FrameCount() const;
  // In seconds.
  double Length() const;

  // One sample as a float (16-bit samples scaled into [-1, 1]). A mono clip answers every channel with
  // its one channel, so clips of either kind mix alike. Frames past the end read as silence.
  float Sample(std::size_t frame, int channel) const;

  // The same sound held as 16-bit integers, half the memory of floats: for clips kept for the life of
  // the game.
  AudioClip ToInt16() const;
  // One sample in [-1, 1] as a 16-bit integer, scaled as Sample reads it back; beyond, clipped.
  static std::int16_t Quantise(float sample);

  // The raw samples of the clip's own format; the other one is empty.
  std::span<const float> FloatSamples() const;
  std::span<const std::int16_t> Int16Samples() const;

private:
  struct Deferred {
    // Once, on whichever thread comes first; a second caller waits for the first.
    void Make();

    std::once_flag once;
    Recipe recipe;
    std::unique_ptr<const AudioClip> made;
  };

  template <class T>
  void Validate(std::vector<T>& samples);
  // The clip that holds the samples: this one, or what its recipe made.
  const AudioClip& Made() const;

  std::string name_;
  int channels_ = 1;
  std::variant<std::vector<float>, std::vector<std::int16_t>> samples_;
  std::shared_ptr<Deferred> deferred_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
