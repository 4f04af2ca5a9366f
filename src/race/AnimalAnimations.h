#pragma once
// Plays an animal's clips by index (`AnimalClip`). The animal named "CHICKEN" alternates between two
// run clips (entries 6 and 2). In the menu scene the animal idles whenever it is shown.
#include "core/AnimalClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

class ClipPlayer;

class AnimalAnimations : public Component {
public:
  std::vector<std::string> animationNames;
  Ref<ClipPlayer> thisAnim;
  int runIndex = 0;

  // An index outside `AnimalClip` plays nothing.
  void PlayAnimationClip(int animClipIndex);
  void PlayAnimationClip(AnimalClip clip) { PlayAnimationClip(static_cast<int>(clip)); }

  void OnActivate() override;
  void OnFirstFrame() override;

private:
  bool InMenuScene() const;
  ClipPlayer* Player();
  void QueueEntry(ClipPlayer& player, int entry);
};
