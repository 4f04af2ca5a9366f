/*
 * Each setter stores its input and then runs Refresh, which pulls the value into range and resizes
 * the fill. Narrowing the range therefore changes the stored value, and widening it again does not
 * restore the old one.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

float Slider::NormalizedValue() const {
  const float range = maxValue_ - minValue_;
  return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void Slider::SetMinValue(float minimum) {
  minValue_ = minimum;
  Refresh();
}

void Slider::SetMaxValue(float maximum) {
  maxValue_ = maximum;
  Refresh();
}

void Slider::SetValue(float value) {
  value_ = value;
  Refresh();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  Refresh();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  Refresh();
}

void Slider::Refresh() {
  // A range set upside down still holds the value between its two ends.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // NaN needs its own check because clamp's comparisons with it are false and would let it
  // through.
  if (std::isnan(value_)) value_ = low;
  if (wholeNumbers_) value_ = std::round(value_);
  value_ = std::clamp(value_, low, high);
  if (RectTransform* fill = fillRect_.Get()) {
    fill->anchorMin.x = 0.0f;
    // A value of 3 in a range of 2 to 6 puts the right anchor at 0.25.
    fill->anchorMax.x = NormalizedValue();
  }
}
