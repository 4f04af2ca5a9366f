#pragma once
// The tags over the two animals on the race screen (AnimalTag): "YOU" with an arrow down over the
// player's animal, in the player's bar colour, and "RIVAL" over the opponent in the opponent's. Each
// is a text with a drop shadow, so it reads over the bright scene; neither takes presses.
//
//   PlayerTag / OpponentTag   AnimalTag, its bottom centre over the animal
//   └─ ...TagContent          ...TagShadow, ...TagText, PlayerTagArrow
#include <glm/glm.hpp>

class Engine;
class SceneObject;

class RaceTags {
public:
  static void Build(Engine& engine, SceneObject& canvas, const glm::vec4& playerColour,
                    const glm::vec4& opponentColour);
};
