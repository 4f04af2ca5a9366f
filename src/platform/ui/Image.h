#pragma once
// A UI element showing a picture (or, without one, a plain rect of its colour), tinted by its colour.
// A filled radial image shows only the part of a full turn given by its fill amount, starting at the
// top and running clockwise: countdown rings and bars that fill up.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <memory>

enum class ImageType { Simple, FilledRadial360 };

class Image final : public Graphic {
public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;

  float FillAmount() const { return fillAmount_; }
  // Kept within 0…1, so a bar filled step by step reaches exactly 1.
  void SetFillAmount(float amount);

private:
  float fillAmount_ = 1.0f;
};
