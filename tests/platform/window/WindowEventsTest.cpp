// What the window hands the engine from SDL's events, through a real (offscreen) window: pointers
// in the UI's coordinates, the keys, pause and resume, the end of the run.
#include "platform/window/WindowEvents.h"

#include "support/EngineFixture.h"

#include "platform/input/InputQueue.h"
#include "platform/window/GlWindow.h"

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

namespace {

// Feeds hand-built SDL events into an offscreen window and checks what the engine gets from them.
// The helpers each fill one event and send it through Push to the window. Pointer tests then read
// the input queue through Pointers without running a frame; the key, pause and quit tests run a
// frame first and look at the engine's state after it. Pauses are observed by a component that
// writes each call into a vector owned by the test.
class PauseRecorder : public Component {
public:
  // Must be set before the first pause or resume, because OnAppPause writes through it without a
  // check. The vector stays the test's own.
  std::vector<bool>* heard = nullptr;
  void OnAppPause(bool paused) override { heard->push_back(paused); }
};

class WindowEventsTest : public EngineFixture {
protected:
  void SetUp() override {
    window = GlWindow::Open(engine, {.size = {640, 360}, .offscreen = true});
    // A fatal failure here keeps the test body from running, where every helper uses the window.
    ASSERT_TRUE(window);
    // Opening a window leaves events of its own, such as shown or focus changes, in SDL's queue.
    // They are collected and thrown away so that a test sees only what it pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // As the platform's loop hands them over between frames.
  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    window->Take(event);
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    // SDL keeps motion and button data in different members of one union, so the position has to
    // go into the member that matches the type.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.which = which;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = button;
      event.button.which = which;
    }
    Push(event);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, with y counted from the
  // top.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    Push(event);
  }
  void Window(SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    Push(event);
  }
  void Type(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    Push(event);
  }

  std::vector<PointerInput> Pointers() {
    window->PollPlatformEvents();
    return input.TakePointerEvents();
  }

  InputQueue& input = InputQueue::Of(engine);
  // Released before the engine it was opened with, since the engine belongs to the base fixture.
  std::unique_ptr<GlWindow> window;
};

TEST_F(WindowEventsTest, MouseIsOnePointerMeasuredFromTheBottomLeft) {
  Mouse(SDL_MOUSEMOTION, 10, 10);  // not pressed: nothing
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  Mouse(SDL_MOUSEMOTION, 120, 60);
  Mouse(SDL_MOUSEBUTTONUP, 130, 70);
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);                    // only the left button presses
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a touch SDL also reports as a mouse
  // Six events went in and three come out: the motion without a press, the right button and the
  // touch's mouse copy are dropped. SDL counts y from the top, so in a window 360 high 50 becomes
  // 310, 60 becomes 300 and 70 becomes 290.
  const std::vector<PointerInput> pointers = Pointers();
  ASSERT_EQ(pointers.size(), 3u);
  const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up};
  const glm::vec2 positions[] = {{100, 310}, {120, 300}, {130, 290}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pointers[i].phase, phases[i]) << "event " << i;
    EXPECT_EQ(pointers[i].position, positions[i]) << "event " << i;
    EXPECT_EQ(pointers[i].pointerId, WindowEvents::kMousePointerId);
  }
}

TEST_F(WindowEventsTest, FingersAreTheirOwnPointersAndFreeTheirIdsWhenLifted) {
  Finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 93, 0.75f, 0.25f);
  Finger(SDL_FINGERUP, 71, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 12, 0.5f, 1.0f);
  // Finger 71 gets id 1 and finger 93 id 2; once 71 is lifted, finger 12 takes the free id 1 while
  // 2 is still in use. Positions are scaled and flipped: (0.25, 0.5) gives 0.25 × 640 = 160 and (1
  // - 0.5) × 360 = 180.
  const std::vector<PointerInput> pointers = Pointers();
  ASSERT_EQ(pointers.size(), 4u);
  EXPECT_EQ(pointers[0].pointerId, 1);
  EXPECT_EQ(pointers[0].position, glm::vec2(160, 180));
  EXPECT_EQ(pointers[1].pointerId, 2);
  EXPECT_EQ(pointers[1].position, glm::vec2(480, 270));
  EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
  EXPECT_EQ(pointers[2].pointerId, 1);
  EXPECT_EQ(pointers[3].pointerId, 1) << "expected the lifted finger's id given to the next one";
  EXPECT_EQ(pointers[3].position, glm::vec2(320, 0));
}

TEST_F(WindowEventsTest, SpaceWorksTheRaceControlAndEscapeAndBackAreTheBackKey) {
  Key(SDL_KEYDOWN, SDLK_SPACE);
  // A key without a meaning here must leave both game keys as they are.
  Key(SDL_KEYDOWN, SDLK_a);
  RunFrames(1);
  EXPECT_TRUE(input.KeyHeld(InputKey::RaceControl));
  EXPECT_FALSE(input.KeyHeld(InputKey::Back));
  Key(SDL_KEYUP, SDLK_SPACE);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  RunFrames(1);
  EXPECT_FALSE(input.KeyHeld(InputKey::RaceControl));
  EXPECT_TRUE(input.KeyPressedThisFrame(InputKey::Back));
  // Escape and the phone's back key share one input key, so it has to be up for a frame before the
  // second press can count as a new one.
  Key(SDL_KEYUP, SDLK_ESCAPE);
  RunFrames(1);
  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  RunFrames(1);
  EXPECT_TRUE(input.KeyPressedThisFrame(InputKey::Back)) << "expected the phone's back key to be the back key";
}

TEST_F(WindowEventsTest, FocusAndBackgroundPauseAndResumeOnce) {
  std::vector<bool> heard;
  engine.CreateObject("Listener")->AddComponent<PauseRecorder>()->heard = &heard;
  RunFrames(1);  // components hear of pauses from their first frame on
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  // Both events arrive before the next frame and mean the same to the game, so components hear a
  // single `true`.
  Type(SDL_APP_WILLENTERBACKGROUND);
  RunFrames(1);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "expected one pause for both";
  Type(SDL_APP_DIDENTERFOREGROUND);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrames(1);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // Going to the background must not be mistaken for the end of the run.
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(WindowEventsTest, AHiddenWindowPausesAndShownAgainResumes) {
  std::vector<bool> heard;
  engine.CreateObject("Listener")->AddComponent<PauseRecorder>()->heard = &heard;
  RunFrames(1);
  // A browser tab in the background is hidden, and loses the focus too.
  Window(SDL_WINDOWEVENT_HIDDEN);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  RunFrames(1);
  EXPECT_EQ(heard, std::vector<bool>{true});
  // No focus event follows, so being shown is enough to resume even though the focus was reported
  // lost.
  Window(SDL_WINDOWEVENT_SHOWN);
  RunFrames(1);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(WindowEventsTest, ClosingTheWindowEndsTheRun) {
  Window(SDL_WINDOWEVENT_CLOSE);
  // The request is checked after a frame, which gives the window's event time to reach the engine.
  RunFrames(1);
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(WindowEventsTest, QuitEventEndsTheRun) {
  // The other way to end a run: a quit of the whole application instead of one window closing,
  // with the same result.
  Type(SDL_QUIT);
  RunFrames(1);
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
