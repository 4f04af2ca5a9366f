/*
 * Advances its registered members once per frame, in the order they were added.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animated.h"

#include <algorithm>

void AnimationSystem::Add(Animated& animated) { members_.push_back(&animated); }

void AnimationSystem::Remove(Animated& animated) {
  auto found = std::find(members_.begin(), members_.end(), &animated);
  if (found != members_.end()) *found = nullptr;
}

void AnimationSystem::AdvanceAnimation(const GameTime& time) {
  // The count is fixed and entries are read by index, as an Add during the loop may reallocate the
  // vector.
  const std::size_t count = members_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Animated* animated = members_[i]; animated && !animated->IsDestroyPending()) animated->Advance(time.NowTicks());
  std::erase(members_, nullptr);
}
