#pragma once
// A tag that floats over an animal of the race on the screen: "YOU" over the player's animal, the
// rival's own over the opponent, so that an animal racing its own copy can still be told apart. The
// tag's object is a UI element straight under the race canvas; each late frame it is placed with its
// bottom centre just above the animal's highest point as the main camera sees it, and hidden while
// that point is behind the camera.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SceneObject;

class AnimalTag : public Component {
public:
  enum class Follows { player, opponent };

  Follows follows = Follows::player;
  // World units between the animal's highest point and the tag.
  float clearance = 0.3f;
  // What shows the tag; hidden while the animal is out of sight.
  Ref<SceneObject> content;

  void OnLateFrame() override;

  // The animal the tag stands over, as last placed; null while the race has none.
  const SceneObject* Target() const { return target_.Get(); }

private:
  SceneObject* Followed() const;

  Ref<SceneObject> target_;
};
