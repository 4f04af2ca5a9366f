#include "app/CommandLine.h"

#include <charconv>

namespace {
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}
}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  CommandLine& options = result.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) {
        result.error = argument + " needs a value";
        return false;
      }
      into = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--headless") options.headless = true;
    else if (argument == "--verbose") options.verbose = true;
    else if (argument == "--help" || argument == "-h") options.help = true;
    else if (argument == "--data-dir") { if (!value(options.dataDir)) break; }
    else if (argument == "--script") { if (!value(options.scriptPath)) break; }
    else if (argument == "--seed") {
      if (!value(text)) break;
      options.seed = ParseSeed(text);
      if (!options.seed) {
        result.error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
        break;
      }
    } else {
      result.error = "unknown option '" + argument + "'";
      break;
    }
  }
  return result;
}

std::string CommandLineHelp() {
  return "Usage: animal-race [options]\n"
         "  --headless     run without a window or sound, in frames of exactly 1/60 s\n"
         "  --data-dir D   keep stored progress, the log and downloads in D\n"
         "                 (default: the per-user preference folder)\n"
         "  --script F     drive the game with the automation script F\n"
         "  --seed N       seed the game's random choices, for repeatable runs\n"
         "  --verbose      write debug lines to the log\n"
         "  --help         show this text\n";
}
