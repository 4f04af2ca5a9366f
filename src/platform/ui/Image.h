#pragma once
// A UI element showing a picture (or, without one, a plain rect of its colour), tinted by its colour.
// A filled radial image shows only the part of a full turn given by its fill amount, starting at the
// top and running clockwise: countdown rings and bars that fill up.
//
// The shape can be softened for the house style: rounded corners, a face that runs from a lighter
// top colour into its colour at the bottom, and a soft shadow below it. A held button is drawn
// pressed: darker, its shadow closer. Presses land anywhere on the rect, corners included.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

enum class ImageType { Simple, FilledRadial360 };

class Image final : public Graphic {
public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  // Layout units; half the shorter side or more makes a pill or a circle.
  float cornerRadius = 0.0f;
  // The top edge's colour, blending into `color` at the bottom edge (its alpha is `color`'s).
  std::optional<glm::vec3> topColor;
  // How far below the shape its soft shadow falls, in layout units; 0 draws none.
  float shadow = 0.0f;
  // A picture keeps its width to height, as large as fits and centred in the rect; the rest of the
  // rect stays empty.
  bool preserveAspect = false;
  bool pressed = false;

  float FillAmount() const { return fillAmount_; }
  // Kept within 0…1, so a bar filled step by step reaches exactly 1.
  void SetFillAmount(float amount);

private:
  float fillAmount_ = 1.0f;
};
