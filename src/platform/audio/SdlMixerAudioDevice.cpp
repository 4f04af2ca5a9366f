#include "platform/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace {

// Mixed in mono 16-bit samples, the format the game keeps its clips in: a mono 16-bit clip plays
// straight from its samples, with no second copy, and SDL spreads the mix over the card's channels.
constexpr int kChannels = 1;
constexpr int kStartVoices = 32;
constexpr int kBufferFrames = 1024;

// Starts SDL's audio with the driver named by the SDL_AUDIODRIVER hint (SDL's own choice when none)
// and opens the mixer in the clips' format. The reason when either fails.
std::optional<std::string> OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  // No format changes allowed: SDL converts to whatever the device wants, and chunks stay in ours.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return std::nullopt;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
  if (const auto reason = OpenMixer()) {
    spdlog::warn("No sound card could be opened ({}): playing into SDL's silent dummy audio driver", *reason);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (const auto dummy = OpenMixer()) {
      spdlog::error("Not even SDL's dummy audio driver opens ({}): the game plays no sound", *dummy);
      return nullptr;
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  spdlog::info("Sound plays through SDL's {} audio driver", driver ? driver : "unknown");
  return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(driver ? driver : ""));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(std::string driver)
    : driver_(std::move(driver)), channelVoices_(static_cast<std::size_t>(Mix_AllocateChannels(kStartVoices)), 0) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioDevice::ChunkOf(const AudioClipPtr& clip) {
  const auto found = chunks_.find(clip.get());
  if (found != chunks_.end()) return found->second.chunk;
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  const std::span<const std::int16_t> ints = clip->Int16Samples();
  if (clip->Channels() == kChannels && !ints.empty()) {
    // The mixer only reads a chunk's samples, and the clip outlives the chunk (held below).
    chunk->allocated = 0;
    chunk->abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(ints.data()));
    chunk->alen = static_cast<Uint32>(ints.size_bytes());
  } else {
    // Other clips are turned into the mixer's format: a stereo clip sounds as the mean of its channels.
    const std::size_t frames = clip->FrameCount();
    auto* samples = static_cast<std::int16_t*>(SDL_malloc(std::max<std::size_t>(frames * sizeof(std::int16_t), 1)));
    for (std::size_t frame = 0; frame < frames; ++frame)
      samples[frame] = AudioClip::Quantise(0.5f * (clip->Sample(frame, 0) + clip->Sample(frame, 1)));
    // A chunk marked as allocated hands its samples to SDL_free when it is freed.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(samples);
    chunk->alen = static_cast<Uint32>(frames * sizeof(std::int16_t));
  }
  chunk->volume = MIX_MAX_VOLUME;
  chunks_.emplace(clip.get(), Chunk{clip, chunk});
  return chunk;
}

VoiceId SdlMixerAudioDevice::Start(const PlayRequest& request) {
  Mix_Chunk* chunk = ChunkOf(request.clip);
  int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: make twice as many.
    channelVoices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelVoices_.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  }
  const VoiceId voice = nextVoice_++;
  if (channel < 0) {
    spdlog::warn("The clip '{}' could not be played: {}", request.clip->Name(), Mix_GetError());
    return voice;
  }
  Mix_Volume(channel, MixerVolume(request.volume));
  channelVoices_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
  const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
  return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoices_[static_cast<std::size_t>(channel)] = 0;
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioDevice::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }
