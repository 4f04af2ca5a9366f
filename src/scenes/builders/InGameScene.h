#pragma once
// The race scene "InGame" (build position 2), built in code from the game data:
//
//   Directional Light
//   CameraRig                  the follow rig and the main camera with its views (RaceCameraRig.h)
//   SoundManager               one-shots, the play area's loop, the animals' calls (RaceSound.h)
//   Animals                    the 17 animals of the three families, inactive, in showroom order
//   OpponentAnimals            where the opponent's copy is put at race start
//   Levels                     the 20 levels, inactive
//   HitParticle, WinParticles  (RaceParticles.h)
//   RaceCanvas                 the race screen (RaceCanvas.h)
//   GameController             the race controller, every field wired; made active last
//
// The controller object carries the player's current choice (the family, animal and level of
// `Selection`), so a race started without the menus (`cameFromMenu` clear) runs that choice, and
// "Next" runs the following level.
#include <memory>

class Engine;
class GameContent;

class InGameScene {
public:
  static constexpr const char* kName = "InGame";
  static constexpr int kBuildIndex = 2;

  // Without content (the data failed its checks) the scene builds nothing and says so.
  static void Register(Engine& engine, std::shared_ptr<const GameContent> content);
  static void Build(Engine& engine, const GameContent& content);
};
