/*
 * Turns setting texts into fields of one network's settings, and the settings back into JSON.
 * ApplyAdSetting picks a reader by key, and each branch parses and checks the whole value before
 * it assigns, so a refused value leaves the settings as they were. An empty optional means
 * success; otherwise the returned text says what was expected and quotes what came.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <charconv>
#include <cmath>

namespace {

constexpr const char* kDefaultFailureText = "Load failed";

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses
  // "1.5s". It also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseCode(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view value) { return "'" + std::string(value) + "'"; }

std::optional<std::string> ApplySeconds(double& into, std::string_view key, std::string_view value) {
  const auto seconds = ParseNumber(value);
  if (!seconds || *seconds < 0) return std::string(key) + " must be a number of seconds from 0, not " + Quoted(value);
  into = *seconds;
  return std::nullopt;
}

std::optional<std::string> ApplyFailure(std::optional<AdError>& into, std::string_view value) {
  if (value == "none") {
    into.reset();
    return std::nullopt;
  }
  const std::size_t colon = value.find(':');
  // Without a colon, substr up to npos takes the whole text: "500" gives code 500 and the default
  // text.
  const auto code = ParseCode(value.substr(0, colon));
  // Only the first colon splits, so "500:a:b" gives the text "a:b", while "500:" gives an empty
  // text and is refused below.
  const std::string_view text = colon == std::string_view::npos ? kDefaultFailureText : value.substr(colon + 1);
  if (!code || text.empty())
    return "fail must be none or CODE[:TEXT] with a whole-number CODE (like fail=500:Server error), not " +
           Quoted(value);
  into = AdError{*code, std::string(text)};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyAdSetting(AdNetworkSettings& settings, std::string_view key, std::string_view value) {
  if (key == "fill") {
    const auto rate = ParseNumber(value);
    if (!rate || *rate < 0 || *rate > 1) return "fill must be a number from 0 to 1, not " + Quoted(value);
    settings.fill = *rate;
    return std::nullopt;
  }
  if (key == "latency") return ApplySeconds(settings.latency, key, value);
  if (key == "watch") return ApplySeconds(settings.watch, key, value);
  if (key == "viewer") {
    const auto action = ParseViewerAction(value);
    if (!action) return "viewer must be watch, skip, close or click, not " + Quoted(value);
    settings.viewer = *action;
    return std::nullopt;
  }
  if (key == "fail") return ApplyFailure(settings.failure, value);
  return "unknown setting " + Quoted(key) + " (fill, latency, watch, viewer, fail)";
}

nlohmann::json AdSettingsJson(const AdNetworkSettings& settings) {
  // A failure with code 500 and message "Server error" is written as "500:Server error", the form
  // ApplyFailure reads; no failure becomes null.
  return {{"fill", settings.fill},
          {"latency", settings.latency},
          {"watch", settings.watch},
          {"viewer", ViewerActionName(settings.viewer)},
          {"fail", settings.failure
                       ? nlohmann::json(std::to_string(settings.failure->code) + ":" + settings.failure->message)
                       : nlohmann::json()}};
}
