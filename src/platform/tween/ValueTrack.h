#pragma once
// A track of values of one type, whose start can be given instead of read from the target.
#include "platform/tween/TweenTrack.h"

template <class V>
class ValueTrack : public TweenTrack {
public:
  // Starts from `value` and shows it at once, so a target waiting out a delay already stands there.
  virtual void StartFrom(const V& value) = 0;
};
