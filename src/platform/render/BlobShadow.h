#pragma once
// A soft dark patch on whatever lies straight below the object: it keeps an animal on the track
// visibly grounded, and over a jump the patch stays on the ground while the animal flies. The patch is
// centred under the object's position (put it on an object standing at the feet), darkest in the
// middle, fading out towards `radius` and as the ground falls away below the object.
#include "platform/object/Component.h"

class BlobShadow : public Component {
public:
  float radius = 1.0f;    // metres at the object's own scale, on ground right below it
  float strength = 0.5f;  // how much light its centre takes away, 0…1

  void OnActivate() override;
  void OnDeactivate() override;
};
