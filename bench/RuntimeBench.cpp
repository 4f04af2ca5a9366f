// The object runtime's per-frame cost at scale: components thinking, pending delayed calls and
// suspended sequences.
#include "platform/object/Engine.h"

#include <benchmark/benchmark.h>

namespace {

// The cheapest useful component: its frame hook does one addition, so the timings show the
// runtime's own cost. Tick is the target for the delayed calls.
class Spinner : public Component {
public:
  void OnFrame() override { angle += 1.0f; }
  void Tick() { ++ticks; }
  float angle = 0;
  int ticks = 0;
};

class Sleeper : public Component {
public:
  // Waits an hour of engine time, so the sequence stays suspended while the frames are timed.
  Sequence Sleep() { co_await Seconds(3600); }
};

constexpr int kCount = 10'000;

void BM_FrameWith10kThinkingComponents(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kCount; ++i) engine.CreateObject("spinner")->AddComponent<Spinner>();
  // One frame runs untimed, so the components' first-frame work is not measured.
  engine.RunFrame(kHeadlessFrameTicks);
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
}
BENCHMARK(BM_FrameWith10kThinkingComponents);

void BM_FrameWith10kPendingDelayedCalls(benchmark::State& state) {
  Engine engine;
  Spinner* owner = engine.CreateObject("owner")->AddComponent<Spinner>();
  // The due times all differ, from 3600 s for the first to 13,599 s for the last, so the frames
  // carry a long queue of calls that lie far ahead.
  for (int i = 0; i < kCount; ++i) owner->CallLater(&Spinner::Tick, 3600.0 + i);
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
}
BENCHMARK(BM_FrameWith10kPendingDelayedCalls);

void BM_FrameWith10kSuspendedSequences(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kCount; ++i) {
    Sleeper* sleeper = engine.CreateObject("sleeper")->AddComponent<Sleeper>();
    // The component that owns the coroutine also starts it, giving 10,000 separate owners with one
    // sequence each.
    sleeper->StartSequence(sleeper->Sleep());
  }
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
}
BENCHMARK(BM_FrameWith10kSuspendedSequences);

// Measures a round trip: a call with no delay is queued, then a frame is run for it to come due
// in. The cost of an almost empty frame is included.
void BM_ScheduleAndRunADelayedCall(benchmark::State& state) {
  Engine engine;
  Spinner* owner = engine.CreateObject("owner")->AddComponent<Spinner>();
  for (auto _ : state) {
    owner->CallLater(&Spinner::Tick, 0.0);
    engine.RunFrame(kHeadlessFrameTicks);
  }
}
BENCHMARK(BM_ScheduleAndRunADelayedCall);

}  // namespace
