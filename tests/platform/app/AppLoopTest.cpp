// The platform's loop: events before each frame, a waiting frame called again, the run's end and its
// exit status.
#include "platform/app/App.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays back the steps it is given, one a frame, and writes what it was called with into `calls`.
class ScriptedApp final : public App {
public:
  ScriptedApp(std::vector<AppStep> steps, std::vector<std::string>& calls) : steps_(std::move(steps)), calls_(calls) {}

  AppStep Frame() override {
    // A loop that asks for another frame after End runs past the scripted steps, and at() then
    // throws rather than reading beyond the vector.
    const AppStep step = steps_.at(next_++);
    calls_.push_back(step == AppStep::Wait ? "wait" : step == AppStep::End ? "end" : "frame");
    return step;
  }
  // Reading user.code suits user events only, so the event test empties SDL's queue first and
  // pushes a registered user type.
  void Event(const SDL_Event& event) override { calls_.push_back("event " + std::to_string(event.user.code)); }
  int Quit() override {
    calls_.push_back("quit");
    // 7 differs from the usual 0 and 1, so a matching status can only have come from here.
    return 7;
  }

private:
  std::vector<AppStep> steps_;
  std::size_t next_ = 0;
  // A reference, because the app is gone by the time a test compares the log. The vector must
  // therefore outlive the app.
  std::vector<std::string>& calls_;
};

AppStart Started(std::vector<AppStep> steps, std::vector<std::string>& calls) {
  AppStart start;
  start.app = std::make_unique<ScriptedApp>(std::move(steps), calls);
  return start;
}

TEST(AppLoopTest, WaitingFramesAreCalledAgainUntilTheRunEndsWithTheAppsStatus) {
  std::vector<std::string> calls;
  const int status = RunApp(Started({AppStep::Wait, AppStep::Wait, AppStep::Continue, AppStep::End}, calls));
  EXPECT_EQ(status, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"wait", "wait", "frame", "end", "quit"}));
}

TEST(AppLoopTest, EventsArriveBeforeTheFrameThatFollowsThem) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // Initialising SDL may queue events of its own, and any left over would add entries to the exact
  // list compared below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const Uint32 type = SDL_RegisterEvents(1);
  // Two different codes show that the events also keep the order in which they were pushed.
  for (Sint32 code : {1, 2}) {
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  std::vector<std::string> calls;
  RunApp(Started({AppStep::Continue, AppStep::End}, calls));
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  EXPECT_EQ(calls, (std::vector<std::string>{"event 1", "event 2", "frame", "end", "quit"}));
}

TEST(AppLoopTest, RunThatEndedBeforeItsFirstFrameGivesItsStatus) { EXPECT_EQ(RunApp(AppStart::Ended(2)), 2); }

}  // namespace
