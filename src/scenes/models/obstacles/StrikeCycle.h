#pragma once
// The cycle of a part that strikes into the track and goes back: it rests out of the track, moves in
// over `in` seconds, holds for the recipe's `hold`, and moves out over `out` seconds, ending the cycle
// where it began. The rest comes first, so an obstacle that has just started leaves the track clear.
#include "platform/tween/Curve.h"
#include "scenes/content/LevelRecipe.h"

#include <vector>

struct StrikeCycle {
  float period = 0.0f;
  float in = 0.0f;
  float hold = 0.0f;
  float out = 0.0f;

  StrikeCycle(const TrackModule& module, float inSeconds, float outSeconds)
      : period(module.period), in(inSeconds), hold(module.hold), out(outSeconds) {}

  // When the part starts moving in, and when it is fully in.
  float StrikeStart() const { return period - out - hold - in; }
  float StrikeEnd() const { return StrikeStart() + in; }

  // The part's coordinate over the cycle, from `rest` to `struck` and back. `inKeys` are extra keys of
  // the way in, as (share of `in`, share of the way) pairs, to shape an accelerating strike.
  Curve Keys(float rest, float struck, const std::vector<Curve::Key>& inKeys = {}) const {
    std::vector<Curve::Key> keys{{0.0f, rest}, {StrikeStart(), rest}};
    for (const Curve::Key& key : inKeys)
      keys.push_back({StrikeStart() + key.time * in, rest + key.value * (struck - rest)});
    keys.push_back({StrikeEnd(), struck});
    keys.push_back({StrikeEnd() + hold, struck});
    keys.push_back({period, rest});
    return Curve(std::move(keys), Curve::Interpolation::Linear);
  }
};
