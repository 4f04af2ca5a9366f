#pragma once
// The program as the platform runs it. The platform owns the entry point and the loop: it starts the
// program once, then calls it for one frame at a time, handing it the window's events in between, until
// a frame says the run is over; then it asks for the exit status. It is the shape of a browser's main
// loop and of SDL's own app model, so the same program runs on the desktop, headless and in a browser.
//
// Nothing called here may block to let time pass or work finish: a frame that cannot run yet says so
// and returns, and is called again.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

enum class AppStep {
  Continue,  // a frame ran: call again when the next one is due
  Wait,      // no frame could run yet (it waits for work elsewhere, a download): call again soon
  End,       // the run is over
};

class App {
public:
  virtual ~App() = default;
  virtual AppStep Frame() = 0;
  // One event from the platform (input, the window, the application's lifecycle), between frames.
  virtual void Event(const SDL_Event& event) = 0;
  // Once, after the last frame: the exit status of the run.
  virtual int Quit() = 0;
};

struct AppStart {
  // Null when the run ended before its first frame (help asked for, a bad option): then `exitStatus`.
  std::unique_ptr<App> app;
  int exitStatus = 0;
  // The shortest time from one frame's start to the next, for a window where vsync does not hold the
  // frames back; zero runs frames as fast as they come.
  std::chrono::microseconds shortestFrame{0};

  static AppStart Ended(int exitStatus) {
    AppStart start;
    start.exitStatus = exitStatus;
    return start;
  }
};

// Defined by the program: its start, from the command line (the program's name first).
AppStart StartApp(std::vector<std::string> arguments);

// Runs a started app to its end. On the desktop this returns the app's exit status once the run is
// over; in a browser the page's main loop calls the frames, and the run ends with the page's exit.
int RunApp(AppStart start);
