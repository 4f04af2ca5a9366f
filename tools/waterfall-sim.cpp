// waterfall-sim FILE|URL [options]: plays sessions of the game against the real ad mediator and the
// simulated ad networks with a remote configuration document, and reports which source served each
// interstitial slot and each rewarded request. See Usage() for the options.
#include "ads/simulation/WaterfallSimulation.h"
#include "platform/ads/AdsOption.h"
#include "promo/AdsetupRows.h"
#include "promo/AdsetupSource.h"
#include "scenes/content/GameSettings.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// main returns these as the exit status, with a plain 0 for a whole read. The last lines of
// Usage() promise the same numbers to scripts, so a change here has to be made there too.
constexpr int kReadInPart = 1;
constexpr int kBadArguments = 2;
constexpr int kNoDocument = 3;
constexpr int kDefaultSessions = 100;

// The raw string is printed exactly as it stands, line breaks and indentation included. The
// defaults it quotes are plain text: the session count repeats kDefaultSessions, and the chances
// are not set in Parse but come with PlayMix, so a new default has to be written here by hand.
const char* Usage() {
  return R"(usage: waterfall-sim FILE|URL [--ads NETWORKS] [--sessions N] [--seed S] [--races-per-session K]
                     [--win P] [--crash P] [--resume P] [--give-up P] [--settings FILE] [--json]

Plays N sessions of the game (each a fresh launch: boot, menus, races, crashes, resumes) against the
game's own ad mediator and its simulated ad networks, in game time, with the remote configuration
document FILE or URL read as the game reads it. Prints, for the interstitial slots of the level-complete
and level-fail pages, which source served them (NetworkA, NetworkB, NetworkC, in-house, none), how many
found no source at their place in the ads order, how many the start threshold (showAdFromIndex) skipped
and the pause (adDelay) dropped; for each waterfall, which source served the slots it asked first; the
interstitials a session showed and the time between them; why a network served nothing (a failed load
that blocks it for the rest of the session, a network never requested); and for the rewarded videos
asked for to resume after a crash, which network served them, how many ended in a toast and how many
paid the resume.

  --ads NETWORKS              how the networks behave, as the game's --ads option, over the settings
                          file's "adNetworks": e.g. "A:fill=0.8,latency=1.5;B:fill=0.5;C:fill=0"
                          (keys fill, latency, watch, viewer = watch|skip|close|click, fail)
  --sessions N            sessions to play (default 100)
  --seed S                seed of the play and of the networks' partial fills (default 1); the same
                          seed and settings give the same report
  --races-per-session K   races in every session (default: 3 to 12, drawn per session)
  --win P                 chance that a race no crash ends is won (default 0.6)
  --crash P               chance that a stretch of running ends in a crash (default 0.35)
  --resume P              chance that the player asks for the resume video after a crash (default 0.6)
  --give-up P             chance that a crash not resumed is given up (the level-fail page) rather
                          than left to its countdown, which reports no page (default 0.7)
  --settings FILE         the game's settings file with the networks' ids ("ads") and behaviour
                          ("adNetworks") (default: assets/settings.json beside the program)
  --json                  print the report as one JSON object

Exit status: 0 when the document was read whole; 1 when reading stopped after some rows (the report is
printed for what was read); 2 for bad arguments or an unreadable settings file; 3 when there is no
document to simulate (it cannot be read or fetched, or reading stopped at its first row).
)";
}

// Filled in two stages: Parse sets what the command line gives, then main adds the networks' ids
// and behaviour, the document's values and the ad delay to config. Only after both is config ready
// to run.
struct Options {
  std::string source;
  // Kept apart from config because it is laid over the settings file's "adNetworks", which Parse
  // has not read yet. Empty means that the file's behaviour stands unchanged.
  std::optional<AdsOption> ads;
  WaterfallConfig config;
  std::filesystem::path settings;
  bool json = false;
};

// The whole text must be the number. For "12x" from_chars stops at the x, so end is short of the
// text's end and the result is empty. Empty text, a leading space or plus sign, and a value too
// large for Number are refused as well.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns the error to show, or nothing on success, and writes to into only on success, so a
// refused value leaves the default in place. "0" parses but is turned down by the check for at
// least 1.
std::optional<std::string> TakeCount(std::string_view value, const char* name, int& into) {
  const auto count = ParseNumber<int>(value);
  if (!count || *count < 1) return fmt::format("{} must be a whole number from 1, not '{}'", name, value);
  into = *count;
  return std::nullopt;
}

// Works as TakeCount does, for a fraction. Both ends count as valid, so 0 and 1 can switch an
// event off or make it certain, while 1.2 is refused.
std::optional<std::string> TakeChance(std::string_view value, const char* name, double& into) {
  const auto chance = ParseNumber<double>(value);
  if (!chance || *chance < 0 || *chance > 1)
    return fmt::format("{} must be a number from 0 to 1, not '{}'", name, value);
  into = *chance;
  return std::nullopt;
}

std::filesystem::path SettingsBesideProgram() {
  return AssetFiles(AssetFiles::PackagedRoot(nullptr)).PathOf(GameSettings::kFileName);
}

// The options, or why they are not understood.
std::variant<Options, std::string> Parse(const std::vector<std::string>& args) {
  Options options;
  options.config.sessions = kDefaultSessions;
  // Set before the loop so that a --settings argument replaces it.
  options.settings = SettingsBesideProgram();
  // A reference into options, so the chances and the race count stored through it are part of what
  // is returned.
  PlayMix& mix = options.config.mix;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    // The document may stand anywhere among the options. Only a leading "--" marks an option, so
    // an argument with a single dash is taken as the document.
    if (!arg.starts_with("--")) {
      if (!options.source.empty()) return "more than one document given: '" + options.source + "' and '" + arg + "'";
      options.source = arg;
      continue;
    }
    // Every option from here on takes a value, which is why --json is dealt with above. The check
    // must come before ++i, which would otherwise step past the end. The next argument is taken
    // whatever it looks like: "--seed --json" fails because "--json" is no seed.
    if (i + 1 == args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    std::optional<std::string> error;
    if (arg == "--ads") {
      auto parsed = AdsOption::Parse(value);
      if (auto* why = std::get_if<std::string>(&parsed)) return "--ads: " + *why;
      options.ads = std::get<AdsOption>(std::move(parsed));
    } else if (arg == "--sessions") {
      error = TakeCount(value, "--sessions", options.config.sessions);
    } else if (arg == "--races-per-session") {
      error = TakeCount(value, "--races-per-session", mix.racesPerSession);
    } else if (arg == "--seed") {
      // Parsed without TakeCount because 0 is a valid seed. The 32-bit type sets the upper limit:
      // 4294967296 does not fit, so ParseNumber returns nothing.
      const auto seed = ParseNumber<std::uint32_t>(value);
      if (!seed) return "--seed must be a whole number from 0 to 4294967295, not '" + value + "'";
      options.config.seed = *seed;
    } else if (arg == "--win") {
      error = TakeChance(value, "--win", mix.winChance);
    } else if (arg == "--crash") {
      error = TakeChance(value, "--crash", mix.crashChance);
    } else if (arg == "--resume") {
      error = TakeChance(value, "--resume", mix.resumeChance);
    } else if (arg == "--give-up") {
      error = TakeChance(value, "--give-up", mix.giveUpChance);
    } else if (arg == "--settings") {
      options.settings = value;
    } else {
      return "unknown option " + arg;
    }
    // The first bad value ends the parsing. An option given twice is no error: the later value
    // overwrites the earlier one.
    if (error) return *error;
  }
  if (options.source.empty()) return "no document given";
  return options;
}

// Where reading stopped and what that leaves, as the configuration check tells it; empty when the
// document was read whole.
std::string StopText(const AdsetupOutcome& outcome) {
  if (!outcome.fault) return {};
  // Row numbers count from 1 and the table from 0, so a fault at row 1 is found at index 0.
  const AdsetupRow& row = AdsetupRows()[static_cast<std::size_t>(outcome.fault->row) - 1];
  return fmt::format("reading stops at row {} ({}/{}): {}; values after row {} keep their initial state", row.number,
                     row.element, row.attribute, outcome.fault->reason, outcome.lastRowRead);
}

std::string NetworksText(const AdNetworksSettings& networks) {
  std::string text;
  for (AdNetworkId id : kAdNetworkIds) {
    const AdNetworkSettings& s = networks.For(id);
    // The separator goes before each network but the first, which is known by text still being
    // empty. The fail part appears only for a network that has a failure set.
    text += fmt::format("{}{} fill={} latency={} watch={} viewer={}{}", text.empty() ? "" : "; ", AdNetworkName(id),
                        s.fill, s.latency, s.watch, ViewerActionName(s.viewer),
                        s.failure ? fmt::format(" fail={}:{}", s.failure->code, s.failure->message) : "");
  }
  return text;
}

// adDelay comes apart from the other values because it can be absent: "not read" keeps that
// distinct from a delay of 0.
std::string DocumentText(const AdsetupValues& v, const std::optional<int>& adDelay) {
  return fmt::format(
      "ads order \"{}\", rewarded order \"{}\", showAdFromIndex \"{}\", adDelay {}, LC_Delay {}, LF_Delay {}, "
      "internalAdsActive {}",
      v.AdsOrderValue, v.RewardedAdsOrderValue, v.showAdFromIndex, adDelay ? std::to_string(*adDelay) : "not read",
      v.LC_delay, v.LF_Delay, v.internalAdsActive);
}

nlohmann::json Json(const Options& options, const AdsetupOutcome& outcome, const SimulationReport& report) {
  // Starts as JSON null, so the "stop" key is present even when the document was read whole.
  nlohmann::json stop = nullptr;
  if (outcome.fault) {
    const AdsetupRow& row = AdsetupRows()[static_cast<std::size_t>(outcome.fault->row) - 1];
    stop = {{"row", row.number},
            {"element", std::string(row.element)},
            {"attribute", std::string(row.attribute)},
            {"reason", outcome.fault->reason}};
  }
  nlohmann::json networks = nlohmann::json::object();
  for (AdNetworkId id : kAdNetworkIds) networks[AdNetworkName(id)] = AdSettingsJson(options.config.networks.For(id));
  // The report's own object is the base, and the keys below are added to it; a report key of the
  // same name would be overwritten.
  nlohmann::json json = report.Json();
  json["document"] = {{"source", options.source}, {"rowsRead", outcome.lastRowRead}, {"stop", std::move(stop)}};
  const PlayMix& mix = options.config.mix;
  json["seed"] = options.config.seed;
  // racesPerSession has two shapes: the pair [minRaces, maxRaces] when the count is drawn per
  // session, a single number when it is fixed. With --races-per-session 5 it is 5.
  json["play"] = {
      {"racesPerSession", mix.racesPerSession == PlayMix::kRandomRaces ? nlohmann::json{mix.minRaces, mix.maxRaces}
                                                                       : nlohmann::json(mix.racesPerSession)},
      {"win", mix.winChance},
      {"crash", mix.crashChance},
      {"resume", mix.resumeChance},
      {"giveUp", mix.giveUpChance}};
  json["networks"] = std::move(networks);
  return json;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for before Parse, so help wins over any bad argument beside it. It goes to standard
  // output with status 0, whereas the usage after an error goes to standard error.
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage();
      return 0;
    }
  auto parsed = Parse(args);
  if (auto* why = std::get_if<std::string>(&parsed)) {
    std::cerr << "waterfall-sim: " << *why << "\n\n" << Usage();
    return kBadArguments;
  }
  Options options = std::get<Options>(std::move(parsed));

  const FileRead settingsFile = ReadWholeFile(options.settings);
  if (!settingsFile.Ok()) {
    std::cerr << "waterfall-sim: the settings file " << settingsFile.reason << " (give one with --settings FILE)\n";
    return kBadArguments;
  }
  // The settings as the game would take them: with any error the game would not start.
  GameSettings::LoadResult settings = GameSettings::Parse(settingsFile.bytes);
  for (const std::string& error : settings.errors) std::cerr << "waterfall-sim: " << error << "\n";
  if (!settings.settings) return kBadArguments;
  // Must come before adNetworks is copied into config below, or the --ads values would not reach
  // the simulation.
  if (options.ads) options.ads->ApplyTo(settings.settings->adNetworks);
  options.config.ads = std::move(settings.settings->ads);
  options.config.networks = settings.settings->adNetworks;

  const AdsetupSourceRead read = ReadAdsetupSource(options.source);
  if (!read.report) {
    std::cerr << "waterfall-sim: " << read.error << "\n";
    return kNoDocument;
  }
  const AdsetupOutcome& outcome = read.report->Outcome();
  // Empty means a whole read; the status line, the report's "Document" line and the exit status
  // all depend on that.
  const std::string stop = StopText(outcome);
  if (!stop.empty()) std::cerr << "waterfall-sim: " << options.source << ": " << stop << "\n";
  // A stop at the first row leaves no values to play with, so it ends with status 3, not the 1 of
  // a partial read. The reason has already been printed above.
  if (outcome.lastRowRead == 0) {
    std::cerr << "waterfall-sim: nothing was read, so there is nothing to simulate\n";
    return kNoDocument;
  }
  options.config.document = read.report->Values();
  options.config.adDelay = read.report->AdDelay();

  // The mediator and the networks log every step; the report is what this tool tells.
  spdlog::set_level(spdlog::level::off);
  // Runs with the log switched off first, since spdlog's default logger writes to standard output
  // and would mix its lines into the report or the JSON.
  const SimulationReport report = WaterfallSimulation(options.config).Run();

  if (options.json) {
    std::cout << Json(options, outcome, report).dump() << "\n";
  } else {
    std::cout << "Waterfall simulation of " << options.source << ", seed " << options.config.seed << "\n"
              << "Document: " << (stop.empty() ? fmt::format("all {} rows read", AdsetupRows().size()) : stop) << "\n"
              << "  " << DocumentText(options.config.document, options.config.adDelay) << "\n"
              << "Networks: " << NetworksText(options.config.networks) << "\n\n"
              << report.Text();
  }
  // A partial read still prints its full report, so the status is what tells a script that some
  // values kept their initial state.
  return stop.empty() ? 0 : kReadInPart;
}
