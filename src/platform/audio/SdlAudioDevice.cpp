#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace {

// Mixed in mono 16-bit samples, the format the game keeps its clips in: a mono 16-bit clip plays
// straight from its samples, with no second copy, and SDL spreads the mix over the card's channels.
constexpr int kChannels = 1;
constexpr Uint16 kBufferFrames = 1024;

// Holds the device's lock for a scope, so the audio thread never mixes a half-made change. Before the
// device is open there is no audio thread, and nothing to hold.
class DeviceLock {
public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

private:
  SDL_AudioDeviceID device_;
};

}  // namespace

bool SdlAudioDevice::Open() {
  if (device_ != 0) return true;
  if (const auto reason = OpenDevice()) {
    spdlog::warn("No sound card could be opened ({}): playing into SDL's silent dummy audio driver", *reason);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (const auto dummy = OpenDevice()) {
      spdlog::error("Not even SDL's dummy audio driver opens ({}): the game plays no sound", *dummy);
      return false;
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  spdlog::info("Sound plays through SDL's {} audio driver", driver ? driver : "unknown");
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::optional<std::string> SdlAudioDevice::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Fill;
  wanted.userdata = this;
  // No format changes allowed: SDL converts the mix to whatever the card wants.
  // Paused on opening: the audio thread starts mixing only once it is running.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return std::nullopt;
}

SdlAudioDevice::~SdlAudioDevice() {
  // A device that never opened has already let SDL's audio go.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
  static_cast<SdlAudioDevice*>(device)->mixer_.Mix(
      std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

std::span<const std::int16_t> SdlAudioDevice::SamplesOf(const AudioClipPtr& clip) {
  auto found = kept_.find(clip.get());
  if (found == kept_.end()) {
    Kept kept{clip, {}};
    if (clip->Channels() != kChannels || clip->Int16Samples().empty()) {
      // A stereo clip sounds as the mean of its channels (a mono clip answers both with its one).
      kept.mono.resize(clip->FrameCount());
      for (std::size_t frame = 0; frame < kept.mono.size(); ++frame)
        kept.mono[frame] = AudioClip::Quantise(0.5f * (clip->Sample(frame, 0) + clip->Sample(frame, 1)));
    }
    found = kept_.emplace(clip.get(), std::move(kept)).first;
  }
  const Kept& kept = found->second;
  return kept.mono.empty() ? kept.clip->Int16Samples() : std::span<const std::int16_t>(kept.mono);
}

VoiceId SdlAudioDevice::Start(const PlayRequest& request) {
  // The clip is made (a recipe's clip synthesised) here, on the caller's thread, not the audio thread.
  const std::span<const std::int16_t> samples = SamplesOf(request.clip);
  const VoiceId voice = nextVoice_++;
  const DeviceLock lock(device_);
  mixer_.Add(voice, samples, request.loop, request.volume);
  return voice;
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const DeviceLock lock(device_);
  mixer_.Remove(voice);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
  const DeviceLock lock(device_);
  return mixer_.IsPlaying(voice);
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  const DeviceLock lock(device_);
  mixer_.SetMasterVolume(volume);
}
