#include "platform/app/App.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace {

// What happened since the last call, handed over before the next frame. Nothing comes before SDL is
// up (a headless run never starts it).
void DeliverEvents(App& app) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) app.Event(event);
}

#ifdef __EMSCRIPTEN__

// The browser calls this at each of its animation frames; a frame that waits is tried at the next one.
void BrowserFrame(void* started) {
  App& app = *static_cast<App*>(started);
  DeliverEvents(app);
  if (app.Frame() != AppStep::End) return;
  emscripten_cancel_main_loop();
  const int status = app.Quit();
  delete &app;
  emscripten_force_exit(status);
}

#else

// A frame that waits for a download asks again after this long: far shorter than any download.
constexpr std::chrono::microseconds kWaitRetry{100};

#endif

}  // namespace

int RunApp(AppStart start) {
  if (!start.app) return start.exitStatus;
#ifdef __EMSCRIPTEN__
  // The browser paces the frames itself; main returns while the page goes on.
  emscripten_set_main_loop_arg(BrowserFrame, start.app.release(), 0, false);
  return 0;
#else
  App& app = *start.app;
  using Clock = std::chrono::steady_clock;
  while (true) {
    const Clock::time_point began = Clock::now();
    DeliverEvents(app);
    const AppStep step = app.Frame();
    if (step == AppStep::End) break;
    if (step == AppStep::Wait)
      std::this_thread::sleep_for(kWaitRetry);
    else if (start.shortestFrame.count() > 0)
      std::this_thread::sleep_until(began + start.shortestFrame);
  }
  return app.Quit();
#endif
}
