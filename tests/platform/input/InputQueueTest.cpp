// Keys as seen during a frame, and pointer events handed over once.
#include "support/EngineFixture.h"

#include "platform/input/InputQueue.h"

namespace {

class InputQueueTest : public EngineFixture {
protected:
  // The engine belongs to the base class, so it exists before this initializer asks it for its
  // queue.
  InputQueue& input = InputQueue::Of(engine);
  // The defaulted comparison lets one EXPECT_EQ check all three answers for a key together.
  struct Seen {
    bool pressed, released, held;
    bool operator==(const Seen&) const = default;
  };
  Seen Back() const {
    return {input.KeyPressedThisFrame(InputKey::Back), input.KeyReleasedThisFrame(InputKey::Back),
            input.KeyHeld(InputKey::Back)};
  }
};

// PushKey only queues a change; the next frame turns it into pressed, released and held. Pressed
// and released last for that one frame, while held stays until a release arrives.
TEST_F(InputQueueTest, KeysChangeAtTheFrameTheyArrive) {
  input.PushKey(InputKey::Back, true);
  EXPECT_EQ(Back(), (Seen{false, false, false})) << "nothing counts before the frame takes it in";
  RunFrames(1);
  EXPECT_EQ(Back(), (Seen{true, false, true}));
  input.PushKey(InputKey::Back, true);  // key repeat
  RunFrames(1);
  EXPECT_EQ(Back(), (Seen{false, false, true})) << "a repeat while held is no new press";
  input.PushKey(InputKey::Back, false);
  RunFrames(1);
  EXPECT_EQ(Back(), (Seen{false, true, false}));
  RunFrames(1);
  EXPECT_EQ(Back(), (Seen{false, false, false}));

  // Both changes fall into one frame, so pressed and released are true together while held already
  // shows the final state.
  input.PushKey(InputKey::Back, true);
  input.PushKey(InputKey::Back, false);
  RunFrames(1);
  EXPECT_EQ(Back(), (Seen{true, true, false})) << "a tap within one frame is still seen";
  EXPECT_FALSE(input.KeyHeld(InputKey::RaceControl)) << "keys are apart";
}

// No frame runs between pushing and taking, so pointer events, unlike keys, need none to become
// available. The first take empties the queue, which leaves the second nothing.
TEST_F(InputQueueTest, PointerEventsAreTakenOnceInOrder) {
  input.PushPointer(PointerPhase::Down, 3, {1.0f, 2.0f});
  input.PushPointer(PointerPhase::Up, 3, {4.0f, 5.0f});
  const std::vector<PointerInput> taken = input.TakePointerEvents();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].phase, PointerPhase::Down);
  EXPECT_EQ(taken[1].position, glm::vec2(4.0f, 5.0f));
  EXPECT_TRUE(input.TakePointerEvents().empty());
}

}  // namespace
