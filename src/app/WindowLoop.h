#pragma once
// Runs the game in its window: real frame times (at most 60 frames a second where vsync does not hold
// the loop back), until the window closes or the game quits. A script runs alongside if there is one;
// once it has ended the player goes on, unless it failed. Logs the frame times at the end.
#include <functional>

class Engine;
class GlWindow;
class ScriptRunner;

// Returns the script's exit status. `afterFrame` runs after every frame shown.
int RunInWindow(Engine& engine, GlWindow& window, ScriptRunner& script, const std::function<void()>& afterFrame);
