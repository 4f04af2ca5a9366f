#include "platform/path/PathTweens.h"

#include "platform/path/PathTween.h"

#include <spdlog/spdlog.h>

#include <utility>

PathTweenHandle PathTweens::Start(SceneObject& object, PathSettings settings) {
  if (settings.points.empty()) {
    spdlog::warn("path movement of \"{}\" has no points", object.name);
    return {};
  }
  auto tween = std::make_shared<PathTween>(time_, object, std::move(settings));
  tweens_.push_back(tween);
  return PathTweenHandle(std::move(tween));
}

void PathTweens::AdvanceTweens(const GameTime& /*time*/) {
  // By index over the movements there were at the start: callbacks may add more, and the list may
  // move while one advances, so each is held for its own advance.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<PathTween> tween = tweens_[i];
    tween->Advance();
  }
  // Outside the pass no callback is running, so the ended ones can let go of theirs.
  for (const std::shared_ptr<PathTween>& tween : tweens_)
    if (!tween->IsLive()) tween->ReleaseCallbacks();
  std::erase_if(tweens_, [](const std::shared_ptr<PathTween>& tween) { return !tween->IsLive(); });
}
