#pragma once
// Runs the game without a window: frames of exactly 1/60 s of game time, as fast as the CPU allows,
// with the script deciding what happens and when the run ends.
#include <functional>

class Engine;
class ScriptRunner;

// Returns the script's exit status. `afterFrame`, when given, runs after every frame.
int RunHeadless(Engine& engine, ScriptRunner& script, const std::function<void()>& afterFrame = {});
