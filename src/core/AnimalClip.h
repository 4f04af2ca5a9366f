#pragma once
// The clips every animal has, by the index the race and the menus ask for them with
// (`AnimalAnimations.PlayAnimationClip`). The clip names behind the indices are the animal's own.
enum class AnimalClip { idle = 0, walk = 1, run = 2, dead = 3, win = 4, fail = 5 };
