// Any text as an automation script, read against the program's own command table. A script the
// reader accepts must also start running: each of its commands is started once and its wait asked
// once, and it may fail only as a script fails, never by crashing. One frame after each script takes
// in what the commands queued.
#include "platform/automation/Automation.h"
#include "platform/automation/Script.h"
#include "platform/object/Engine.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "scenes/GameAutomation.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

namespace {

// The engine and the table as the program sets them up before it reads its script.
struct Game {
  Game() {
    spdlog::set_level(spdlog::level::off);
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    AddGameAutomation(automation, engine);
  }

  Engine engine;
  std::ostream discarded{nullptr};
  Automation automation{engine, discarded};
};

[[noreturn]] void Broken(const char* what, int line) {
  std::fprintf(stderr, "script reading broke its promise at line %d: %s\n", line, what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game* game = new Game;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = ParseScript(text, game->automation.Commands());
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    if (error->line < 1 || error->message.empty()) Broken("an error without a line or a message", error->line);
    return 0;
  }
  int previous = 0;
  for (const ScriptLine& line : std::get<std::vector<ScriptLine>>(parsed)) {
    if (line.number <= previous) Broken("lines out of order", line.number);
    previous = line.number;
    const ScriptCommand* command = game->automation.Commands().Find(line.command);
    if (!command) Broken("an accepted line with an unknown command", line.number);
    const int count = static_cast<int>(line.args.size());
    if (count < command->minArgs || count > command->maxArgs)
      Broken("an accepted line with a wrong count", line.number);
    try {
      if (const ScriptWait wait = command->run(line.args)) wait();
    } catch (const ScriptFailure&) {
      // The game was not as the script expected: the run would end with status 1.
    }
  }
  game->engine.RunFrame(kHeadlessFrameTicks);
  return 0;
}
