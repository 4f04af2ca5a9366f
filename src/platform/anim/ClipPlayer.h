#pragma once
// The clip player of an object: its named clips, one playing at a time, and clips queued to follow.
//
// A clip's time is game time since it started, so a clip started during a frame shows its first pose in
// that frame's animation step, and a queued clip starts exactly where the one before it ended (a long
// frame may pass several short clips; each leaves its last pose). A clip that repeats ends at the end
// of its cycle in progress once something is queued behind it, and never otherwise. While the player
// is inactive or disabled its clip stands still.
#include "platform/anim/Animated.h"
#include "platform/anim/AnimationClip.h"

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClipPlayer : public Animated {
public:
  ClipPlayer() = default;
  // A copy takes the clips and the default clip, not what is playing.
  ClipPlayer(const ClipPlayer& other);

  // Replaces a clip of the same name. A shared clip may be played by many players at once: clips
  // never change once made.
  void AddClip(AnimationClip clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips_; }
  const AnimationClip* GetClip(std::string_view name) const;
  // Played whenever the player becomes active; "" for none.
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  const std::string& DefaultClip() const { return defaultClip_; }

  // Stops every clip and the queue, and starts this one from its beginning. An unknown name changes
  // nothing and returns false.
  bool Play(std::string_view name);
  // Starts the clip once the clip playing now has ended (at once if none plays).
  bool PlayQueued(std::string_view name);
  // Stops the playing clip and forgets the queue; the parts keep their pose.
  void Stop();
  bool IsPlaying() const { return current_.has_value(); }
  bool IsPlaying(std::string_view name) const;

  void OnActivate() override;
  void OnDeactivate() override;
  void Advance(Ticks now) override;

private:
  static constexpr Ticks kNever = std::numeric_limits<Ticks>::max();
  struct Playing {
    std::shared_ptr<const AnimationClip> clip;
    Ticks start;
    Ticks end;
  };

  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
  // As Find, and says so in the log when there is no such clip.
  std::shared_ptr<const AnimationClip> ClipToPlay(std::string_view name) const;
  void Begin(std::shared_ptr<const AnimationClip> clip, Ticks start);
  // A repeating clip with a clip queued behind it ends at the end of its cycle in progress at `now`.
  void EndCycleAfter(Ticks now);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::string defaultClip_;
  std::optional<Playing> current_;
  std::deque<std::shared_ptr<const AnimationClip>> queue_;
  Ticks pausedAt_ = 0;
  EulerPoses poses_;
};
