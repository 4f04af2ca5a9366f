#pragma once
// The loudest sample of a clip, over every channel, in [0, 1].
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

inline float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (std::size_t frame = 0; frame < clip.FrameCount(); ++frame)
    for (int channel = 0; channel < clip.Channels(); ++channel)
      peak = std::max(peak, std::abs(clip.Sample(frame, channel)));
  return peak;
}
