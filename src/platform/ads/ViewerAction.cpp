/*
 * Converts viewer actions to their text names and back, with ViewerActionName as the single source
 * of the spelling.
 */
#include "platform/ads/ViewerAction.h"

namespace {
// ParseViewerAction searches this list, so an action left out has a name but cannot be parsed.
constexpr ViewerAction kActions[] = {ViewerAction::watch, ViewerAction::skip, ViewerAction::close, ViewerAction::click};
}

const char* ViewerActionName(ViewerAction action) {
  switch (action) {
    case ViewerAction::watch: return "watch";
    case ViewerAction::skip: return "skip";
    case ViewerAction::close: return "close";
    case ViewerAction::click: return "click";
  }
  return "";
}

// Matches exactly, case included: "Watch" gives nullopt.
std::optional<ViewerAction> ParseViewerAction(std::string_view text) {
  for (ViewerAction action : kActions)
    if (text == ViewerActionName(action)) return action;
  return std::nullopt;
}
