#pragma once
// What the simulated viewer does with a shown ad:
//   watch - sees it to the end when the watch time is up (a rewarded video rewards);
//   skip  - skips it when the watch time is up (no reward);
//   close - closes it as soon as it opens (no reward);
//   click - taps it when the watch time is up, leaving the game for the advertiser, then comes back.
#include <optional>
#include <string_view>

enum class ViewerAction { watch, skip, close, click };

const char* ViewerActionName(ViewerAction action);
std::optional<ViewerAction> ParseViewerAction(std::string_view text);
