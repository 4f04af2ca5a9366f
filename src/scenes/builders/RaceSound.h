#pragma once
// The race scene's sound: the sound manager with its one-shot source and the play area's background
// source, and the two sources that play the animals' calls.
//
//   SoundManager          SoundManager, AudioSource (one-shots)
//   ├─ PlayArea           AudioSource looping the background while switched on
//   ├─ PlayerCall         AudioSource of the player's animal's call
//   └─ OpponentCall       AudioSource of the opponent's call
class AudioSource;
class Engine;

class RaceSound {
public:
  struct Built {
    AudioSource* playerCall;
    AudioSource* opponentCall;
  };

  static Built Build(Engine& engine);
};
