#pragma once
// A bar showing a value between a minimum and a maximum (the race's progress bars). The value is kept
// within the range and, with whole numbers, rounded. An optional fill element is stretched from the
// left of its parent to the value's share of it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"

class Slider final : public Component {
public:
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  float Value() const { return value_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  // 0 at the minimum, 1 at the maximum; 0 for an empty range.
  float NormalizedValue() const;

  // Each brings the value back into the range.
  void SetMinValue(float minimum);
  void SetMaxValue(float maximum);
  void SetValue(float value);
  void SetWholeNumbers(bool wholeNumbers);

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* fill);

private:
  void Refresh();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fillRect_;
};
