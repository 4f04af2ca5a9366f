/*
 * Gives scripts their core commands and a JSON picture of the running game. The constructor
 * registers the commands and the first dump sections, and `AddDumpSection` takes more. `Dump`
 * calls the section functions anew each time, so both `dump` and `expect` see the state of that
 * moment. A command's action returns either a condition that tells when its wait is over or null
 * when there is nothing to wait for; a failed expectation throws `ScriptFailure`.
 */
#include "platform/automation/Automation.h"

#include "platform/object/Engine.h"
#include "platform/store/Prefs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

namespace {

// Each entry keeps its stored type in the JSON. An empty store gives an empty object rather than
// null, so `Dump` still lists it.
nlohmann::json StoreSection() {
  nlohmann::json store = nlohmann::json::object();
  // No structured binding: clang before 16 cannot capture one in a lambda (the fuzz build uses clang).
  for (const auto& entry : Prefs::Store().All())
    std::visit([&](const auto& v) { store[entry.first] = v; }, entry.second);
  return store;
}

// Numbers may differ by a millionth, of the expected value once that exceeds 1: expecting 2000
// accepts anything within 0.002. The tolerance covers a bare number only; numbers inside lists and
// objects must be equal.
bool SameValue(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number()) {
    const double a = actual.get<double>();
    const double e = expected.get<double>();
    return std::abs(a - e) <= 1e-6 * std::max(1.0, std::abs(e));
  }
  return actual == expected;
}

// Deeper values would be written out by recursion when a failure is printed; no dump value nests this deep.
constexpr int kDeepestExpectedValue = 64;
// A failure shows this much of each value: a whole list of UI elements would bury the message.
constexpr std::size_t kLongestShownValue = 300;

// How deep lists and objects nest in a JSON text, counted without building it.
int NestingDepth(const std::string& text) {
  // Brackets inside quoted text don't count, so [{"a":"]"}] has depth 2 and a bare number 0.
  // Unbalanced text is counted too; `CheckExpect` leaves its rejection to the JSON parser.
  int depth = 0;
  int deepest = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Skips the escaped character, so \" doesn't end the text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string Shown(const nlohmann::json& value) {
  // Invalid UTF-8 is replaced, since the default handler would throw and hide the failure being
  // reported.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() <= kLongestShownValue) return text;
  return text.substr(0, kLongestShownValue) + "... (" + std::to_string(text.size()) + " characters)";
}

// Returns what is wrong with the arguments, or nothing when they are fine.
std::optional<std::string> CheckExpect(const ScriptArgs& args) {
  if (NestingDepth(args[1]) > kDeepestExpectedValue)
    return "the value nests lists and objects deeper than " + std::to_string(kDeepestExpectedValue) + " levels";
  try {
    // Built only for the exception it throws on bad syntax: a pointer is empty (the whole dump) or
    // starts with a slash.
    nlohmann::json::json_pointer pointer(args[0]);
  } catch (const nlohmann::json::exception&) {
    return "'" + args[0] + "' is not a JSON pointer (like /store/totalCoins)";
  }
  if (!nlohmann::json::accept(args[1])) return "'" + args[1] + "' is not a JSON value (quote texts: \"You Won\")";
  return std::nullopt;
}

}  // namespace

// The commands and sections capture `this`, so the object must stay at its address for as long as
// they can be called.
Automation::Automation(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
  AddCoreCommands();
  AddDumpSection("scene", [this] { return nlohmann::json(engine_.ActiveSceneName()); });
  AddDumpSection("time", [this] { return nlohmann::json(engine_.Time().Now()); });
  AddDumpSection("unscaledTime", [this] { return nlohmann::json(engine_.Time().UnscaledNow()); });
  AddDumpSection("timeScale", [this] { return nlohmann::json(engine_.Time().TimeScale()); });
  AddDumpSection("store", StoreSection);
}

// A key already in use gets the new section in place of the old one.
void Automation::AddDumpSection(const std::string& key, DumpSection section) { sections_[key] = std::move(section); }

nlohmann::json Automation::Dump() const {
  nlohmann::json dump = nlohmann::json::object();
  for (const auto& [key, section] : sections_) {
    nlohmann::json value = section();
    // A section can leave itself out by returning null; `expect` then reports that the dump has no
    // such value.
    if (!value.is_null()) dump[key] = std::move(value);
  }
  return dump;
}

void Automation::AddCoreCommands() {
  // Waits count unscaled time, so a script goes on while the game is frozen (the exit page).
  commands_.Add("wait",
                {"wait SECONDS", 1, 1, false, [](const ScriptArgs& args) { return CheckNumber(args[0], "SECONDS", 0); },
                 [this](const ScriptArgs& args) -> ScriptWait {
                   // The end is fixed once, when the command starts; the returned condition only
                   // compares the clock with it.
                   const Ticks until = engine_.Time().UnscaledNowTicks() + SecondsToTicks(ScriptNumber(args[0]));
                   return [this, until] { return engine_.Time().UnscaledNowTicks() >= until; };
                 }});
  commands_.Add("frames",
                {"frames COUNT", 1, 1, false, [](const ScriptArgs& args) { return CheckCount(args[0], "COUNT"); },
                 [this](const ScriptArgs& args) -> ScriptWait {
                   // Counted from the current frame: started at frame 100, `frames 3` is over at
                   // frame 103.
                   const std::int64_t until =
                       engine_.Time().FrameCount() + static_cast<std::int64_t>(ScriptNumber(args[0]));
                   return [this, until] { return engine_.Time().FrameCount() >= until; };
                 }});
  commands_.Add("dump", {"dump", 0, 0, false, nullptr, [this](const ScriptArgs&) -> ScriptWait {
                           // Written as a single line and flushed at once, so a program reading
                           // the output needn't wait for the buffer to fill.
                           out_ << Dump().dump() << std::endl;
                           return nullptr;
                         }});
  commands_.Add(
      "expect",
      {"expect JSON_POINTER VALUE", 2, 2, true, CheckExpect, [this](const ScriptArgs& args) -> ScriptWait {
         // Checked once, against the state right now: a script that expects a later change must
         // wait first.
         const nlohmann::json dump = Dump();
         const nlohmann::json::json_pointer pointer(args[0]);
         // Malformed text would throw the JSON library's own exception here rather than
         // `ScriptFailure`, so the arguments must have passed `CheckExpect`.
         const nlohmann::json expected = nlohmann::json::parse(args[1]);
         // Tested before `at`, which would throw the library's exception for a missing value.
         if (!dump.contains(pointer))
           throw ScriptFailure{"expected " + args[0] + " to be " + Shown(expected) +
                               ", but the dump has no such value"};
         const nlohmann::json& actual = dump.at(pointer);
         if (!SameValue(actual, expected))
           throw ScriptFailure{"expected " + args[0] + " to be " + Shown(expected) + ", got " + Shown(actual)};
         return nullptr;
       }});
  commands_.Add("quit", {"quit", 0, 0, false, nullptr, [this](const ScriptArgs&) -> ScriptWait {
                           engine_.Quit();
                           return nullptr;
                         }});
}
