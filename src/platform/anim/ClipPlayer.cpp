/*
 * Keeps one clip running against game time and poses the object from it at each Advance. Play and
 * PlayQueued look the clip up first, then reach Begin, which fixes the start and end ticks that
 * Advance compares with the current time. A repeating clip carries the end kNever until
 * EndCycleAfter replaces it, so the queue moves on by that end alone.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Animated(other), clips_(other.clips_), defaultClip_(other.defaultClip_) {}

void ClipPlayer::AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  // Replacing swaps only the list's pointer: a clip already playing or queued is held by its own
  // shared pointer and runs on unchanged.
  auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->Name() == clip->Name(); });
  if (same != clips_.end())
    *same = std::move(clip);
  else
    clips_.push_back(std::move(clip));
}

const AnimationClip* ClipPlayer::GetClip(std::string_view name) const { return Find(name).get(); }

std::shared_ptr<const AnimationClip> ClipPlayer::Find(std::string_view name) const {
  auto found = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->Name() == name; });
  return found != clips_.end() ? *found : nullptr;
}

std::shared_ptr<const AnimationClip> ClipPlayer::ClipToPlay(std::string_view name) const {
  auto clip = Find(name);
  if (!clip) spdlog::warn("'{}' has no clip named '{}' to play", Object().name, name);
  return clip;
}

bool ClipPlayer::Play(std::string_view name) {
  auto clip = ClipToPlay(name);
  if (!clip) return false;
  // The queue must be empty before Begin, which would otherwise cut a repeating clip to one cycle
  // for a leftover clip.
  Stop();
  Begin(std::move(clip), Time().NowTicks());
  return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
  auto clip = ClipToPlay(name);
  if (!clip) return false;
  if (!current_) {
    Begin(std::move(clip), Time().NowTicks());
    return true;
  }
  queue_.push_back(std::move(clip));
  EndCycleAfter(Time().NowTicks());
  return true;
}

void ClipPlayer::Stop() {
  current_.reset();
  queue_.clear();
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return current_ && current_->clip->Name() == name; }

void ClipPlayer::Begin(std::shared_ptr<const AnimationClip> clip, Ticks start) {
  const Ticks end = clip->Repeats() ? kNever : start + clip->CycleTicks();
  current_ = Playing{std::move(clip), start, end};
  if (!queue_.empty()) EndCycleAfter(start);
}

void ClipPlayer::EndCycleAfter(Ticks now) {
  if (current_->end != kNever) return;
  const Ticks cycle = current_->clip->CycleTicks();
  // The first cycle boundary strictly after now: with start 100 and a cycle of 40, now 130 gives
  // 140, while now 140 gives 180, a whole further cycle.
  current_->end = current_->start + ((now - current_->start) / cycle + 1) * cycle;
}

void ClipPlayer::OnActivate() {
  // The clip stood still while the player was off; one started meanwhile starts now.
  if (current_) {
    const Ticks now = Time().NowTicks();
    // Off from tick 100 to 160, a clip begun at 70 moves by 60 and is still 30 ticks in; one begun
    // at 120 moves by 40, to 160.
    const Ticks stood = now - std::max(pausedAt_, current_->start);
    current_->start += stood;
    if (current_->end != kNever) current_->end += stood;
  }
  if (!defaultClip_.empty()) Play(defaultClip_);
  GetEngine().Facility<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDeactivate() {
  pausedAt_ = Time().NowTicks();
  GetEngine().Facility<AnimationSystem>().Remove(*this);
}

void ClipPlayer::Advance(Ticks now) {
  while (current_ && current_->end <= now) {
    // A copy, because the reset below drops the clip and its end tick, which becomes the next
    // clip's start.
    const Playing ended = *current_;
    ended.clip->Apply(Object(), static_cast<double>(ended.end - ended.start), poses_);
    current_.reset();
    if (queue_.empty()) break;
    auto next = std::move(queue_.front());
    queue_.pop_front();
    Begin(std::move(next), ended.end);
  }
  if (current_) current_->clip->Apply(Object(), static_cast<double>(now - current_->start), poses_);
}
