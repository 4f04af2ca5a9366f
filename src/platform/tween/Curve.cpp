/*
 * Evaluates a keyframed curve. The constructor sorts the keys once, and Evaluate relies on that
 * order to find the segment around a time by binary search. It then blends the segment's two keys,
 * linearly or with slopes taken from their neighbours.
 */
#include "platform/tween/Curve.h"

#include <algorithm>
#include <utility>

Curve::Curve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  // Negated so that NaN also lands here and never reaches the search.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key later than t ends the segment; keys at equal times make a step.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float time, const Key& key) { return time < key.time; });
  // The two checks above keep `end` between 1 and the last index, and `span` above 0.
  const std::size_t end = static_cast<std::size_t>(next - keys_.begin());
  const Key& a = keys_[end - 1];
  const Key& b = keys_[end];
  const float span = b.time - a.time;
  const float u = (t - a.time) / span;
  if (interpolation_ == Interpolation::Linear) return a.value * (1.0f - u) + b.value * u;
  // Cubic Hermite basis.
  const float u2 = u * u;
  const float u3 = u2 * u;
  // With keys (0, 0) and (1, 1) both slopes are 0, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
  return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * span * SlopeAt(end - 1) +
         (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * span * SlopeAt(end);
}

float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 >= keys_.size()) return 0.0f;
  const Key& before = keys_[index - 1];
  const Key& after = keys_[index + 1];
  const float span = after.time - before.time;
  return span > 0.0f ? (after.value - before.value) / span : 0.0f;
}
