/*
 * Keeps the toasts in the order they were shown; the last one alone decides what is on screen, and
 * none is removed.
 */
#include "platform/os/Toasts.h"

#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

Toasts& Toasts::Of(Engine& engine) { return engine.Facility<Toasts>(); }

void Toasts::Show(std::string text) {
  spdlog::info("Toast: {}", text);
  shown_.push_back(Toast{std::move(text), engine_.Time().UnscaledNowTicks()});
}

std::optional<Toast> Toasts::OnScreen() const {
  if (shown_.empty()) return std::nullopt;
  const Toast& latest = shown_.back();
  // A toast is already gone at exactly 2 s.
  if (engine_.Time().UnscaledNowTicks() - latest.shownAt >= SecondsToTicks(kShortDuration)) return std::nullopt;
  return latest;
}
