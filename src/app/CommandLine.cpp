/*
 * Turns the program's arguments into a CommandLine, or into one error message. ParseCommandLine
 * walks the arguments from left to right, handing structured values to the small parsers above it,
 * which answer nullopt for text they cannot read in full. The first error ends the walk. Checks
 * that depend on several options or on the disk wait until the walk is over, so the order of the
 * options does not matter to them.
 */
#include "app/CommandLine.h"

#include "core/FamilyCodes.h"
#include "platform/files/FileRead.h"
#include "promo/RemoteConfigAddress.h"
#include "scenes/content/AnimalCatalog.h"

#include <charconv>
#include <set>

namespace {
// Accepts text only if the number uses all of it: "12a" stops at the 'a' and is refused, as are
// empty text, a leading space or plus sign, and a value too large for Number. With an unsigned
// Number a minus sign is refused too.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The match is exact, upper and lower case included, against the catalog's own keys.
std::optional<AnimalType> ParseFamily(std::string_view text) {
  for (AnimalType family : FamilyCodes::families)
    if (AnimalCatalog::FamilyKey(family) == text) return family;
  return std::nullopt;
}

// "forest:1:1": a family by its name, then the animal and the level, each from 1.
std::optional<RaceChoice> ParseRace(std::string_view text) {
  const std::size_t first = text.find(':');
  // Without a first colon the search must not go on, since npos + 1 wraps round to 0. In
  // "forest:1:1" the colons are at 6 and 8, so the animal is the one character at 7 and the level
  // starts at 9. A third colon would fall into the level's text, which ParseWhole then refuses.
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto family = ParseFamily(text.substr(0, first));
  const auto animal = ParseWhole<int>(text.substr(first + 1, second - first - 1));
  const auto level = ParseWhole<int>(text.substr(second + 1));
  if (!family || !animal || !level || *animal < 1 || *level < 1) return std::nullopt;
  return RaceChoice{*family, *animal, *level};
}

// "844x390": a width and a height in pixels, each from 1 to 8192.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  // In "844x390" the 'x' is at 3, leaving "844" before it and "390" from 4. A second 'x' stays in
  // the height and makes it unreadable.
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const auto width = ParseWhole<int>(text.substr(0, by));
  const auto height = ParseWhole<int>(text.substr(by + 1));
  constexpr int kLargest = 8192;
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) return std::nullopt;
  return glm::ivec2(*width, *height);
}

// The folders and files the options name, checked before anything is read or written: a run on a
// mistyped path would otherwise go on with no game data, an empty script or the default data folder.
std::string RefusedPath(const CommandLine& options, const std::set<std::string, std::less<>>& given) {
  // An empty path in the options can mean "not given" or "given as empty"; the set tells them
  // apart. Only emptiness is refused for the data folder, so one that does not exist passes here.
  if (given.contains("--data-dir") && options.dataDir.empty()) return "--data-dir needs a folder, not ''";
  if (given.contains("--assets")) {
    if (options.assetsDir.empty()) return "--assets needs the game's assets folder, not ''";
    const PathKind kind = KindOfPath(options.assetsDir);
    if (kind == PathKind::nothing) return "--assets: there is no folder '" + options.assetsDir + "'";
    if (kind != PathKind::folder)
      return "--assets: '" + options.assetsDir + "' is a file, not the game's assets folder";
  }
  if (given.contains("--script")) {
    if (options.scriptPath.empty()) return "--script needs a script file, not ''";
    if (KindOfPath(options.scriptPath) == PathKind::folder)
      return "--script: '" + options.scriptPath + "' is a folder, not a script file";
  }
  return {};
}
}  // namespace

// On an error the result still holds the options read before it, so a caller has to look at the
// error first.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineResult result;
  CommandLine& options = result.options;
  std::set<std::string, std::less<>> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Only arguments in an option's place get here, because value() steps over the ones it takes.
    // In "--script --assets" the second word becomes the script's path and is not counted as
    // given.
    given.insert(argument);
    // Takes the next argument whatever it looks like, and moves the loop's own index past it. On
    // failure it has already set the error, so callers just break.
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) {
        result.error = argument + " needs a value";
        return false;
      }
      into = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--headless")
      options.headless = true;
    else if (argument == "--offscreen")
      options.offscreen = true;
    else if (argument == "--screenshot") {
      if (!value(options.screenshotPath)) break;
    } else if (argument == "--verbose")
      options.verbose = true;
    else if (argument == "--offline")
      options.offline = true;
    else if (argument == "--help" || argument == "-h")
      options.help = true;
    else if (argument == "--data-dir") {
      if (!value(options.dataDir)) break;
    } else if (argument == "--assets") {
      if (!value(options.assetsDir)) break;
    } else if (argument == "--script") {
      if (!value(options.scriptPath)) break;
    } else if (argument == "--seed") {
      if (!value(text)) break;
      // Zero is a seed like others: the optional, not the number, says whether one was given. "-1"
      // and "4294967296" are both refused.
      options.seed = ParseWhole<std::uint32_t>(text);
      if (!options.seed) {
        result.error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
        break;
      }
    } else if (argument == "--ads") {
      if (!value(text)) break;
      auto ads = AdsOption::Parse(text);
      // Parse answers with either a message or the settings. The settings are assigned whole, so a
      // later --ads replaces an earlier one instead of adding to it.
      if (const auto* error = std::get_if<std::string>(&ads)) {
        result.error = "--ads: " + *error;
        break;
      }
      options.ads = std::get<AdsOption>(std::move(ads));
    } else if (argument == "--remote-config") {
      if (!value(options.remoteConfigUrl)) break;
      if (const auto refusal = RemoteConfigAddress::Refusal(options.remoteConfigUrl)) {
        result.error = "--remote-config: " + *refusal;
        break;
      }
    } else if (argument == "--window") {
      if (!value(text)) break;
      const auto size = ParseWindowSize(text);
      if (!size) {
        // The limits in this message repeat kLargest in ParseWindowSize, so they change together.
        result.error = "--window needs WIDTHxHEIGHT in pixels, each from 1 to 8192 (like 844x390), not '" + text + "'";
        break;
      }
      options.windowSize = *size;
    } else if (argument == "--race") {
      if (!value(text)) break;
      // Only the form and the lower bound of 1 are settled here; RefuseRaceChoice compares the
      // numbers with the game data.
      options.race = ParseRace(text);
      if (!options.race) {
        result.error =
            "--race needs FAMILY:ANIMAL:LEVEL with FAMILY forest, african or farming and ANIMAL and "
            "LEVEL whole numbers from 1 (like forest:1:1), not '" +
            text + "'";
        break;
      }
    } else {
      result.error = "unknown option '" + argument + "'";
      break;
    }
  }
  // Checked after the loop because the options may come in either order. "--screenshot a.png
  // --headless" is refused, but adding --offscreen anywhere makes it pass.
  if (result.error.empty() && !options.screenshotPath.empty() && options.headless && !options.offscreen)
    result.error = "--screenshot needs frames drawn: use --offscreen instead of --headless, or run in a window";
  // The disk is looked at only once the arguments themselves are understood, and an earlier error
  // is not overwritten.
  if (result.error.empty()) result.error = RefusedPath(options, given);
  return result;
}

// One literal joined from its lines and kept by hand: a new option needs a branch in
// ParseCommandLine and a line here, and defaults such as 1280x720 repeat those in the CommandLine
// struct.
std::string CommandLineHelp() {
  return "Usage: animal-race [options]\n"
         "  --headless     run without a window or sound, in frames of exactly 1/60 s\n"
         "  --offscreen    run as --headless, but draw every frame offscreen (no display\n"
         "                 needed), so screenshots can be taken\n"
         "  --data-dir D   keep stored progress, the log and downloads in D\n"
         "                 (default: the per-user preference folder)\n"
         "  --assets D     read the game data (animals.json, levels.json) from D\n"
         "                 (default: the assets folder next to the program)\n"
         "  --script F     drive the game with the automation script F\n"
         "  --seed N       seed the game's random choices, for repeatable runs\n"
         "  --race F:A:L   start straight in a race: family F (forest, african, farming),\n"
         "                 animal A and level L from 1 (like forest:1:1); headless without a\n"
         "                 script, the timing bot plays it to its result\n"
         "  --screenshot F write a PNG screenshot to F once the first frames are drawn\n"
         "  --ads S        set the simulated ad networks, over the settings file: per network\n"
         "                 NETWORK:KEY=VALUE,... parted by ';' (like A:fill=1,latency=0.5;B:fill=0);\n"
         "                 keys fill (0 to 1), latency and watch (seconds), viewer (watch, skip,\n"
         "                 close, click), fail (CODE[:TEXT] or none)\n"
         "  --remote-config URL\n"
         "                 fetch the remote configuration document from URL (http or https)\n"
         "                 instead of the settings file's remoteConfigUrl, for this run\n"
         "  --offline      start with the device offline: the remote configuration and its\n"
         "                 pictures are never fetched and no ad network loads (a script's\n"
         "                 'net online' connects it)\n"
         "  --window WxH   the screen's size in pixels (default 1280x720): the window's, or\n"
         "                 the picture's offscreen, like 844x390 for a phone's landscape screen\n"
         "  --verbose      write debug lines to the log\n"
         "  --help         show this text\n";
}
