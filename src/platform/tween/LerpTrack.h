#pragma once
// Moves a value from its start to an end. `Access` reads and writes the value on the target:
//   using Value = ...;  Value Read();  void Set(const Value&);
#include "platform/tween/ValueTrack.h"

#include <utility>

template <class Access>
class LerpTrack final : public ValueTrack<typename Access::Value> {
public:
  using Value = typename Access::Value;

  LerpTrack(Access access, const Value& to) : access_(std::move(access)), to_(to) {}

  void StartFrom(const Value& from) override {
    from_ = from;
    fromGiven_ = true;
    access_.Set(from_);
  }
  void Begin() override {
    if (!fromGiven_) from_ = access_.Read();
  }
  // Weighted this way the ends are exact: position 1 gives `to_` itself, not from + (to - from).
  void Apply(float position) override { access_.Set(from_ * (1.0f - position) + to_ * position); }

private:
  Access access_;
  Value to_;
  Value from_{};
  bool fromGiven_ = false;
};
