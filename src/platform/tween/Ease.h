#pragma once
// Named easing curves: each maps the time of a tween (0 to 1) to how far along its value is. Back,
// elastic and spring curves leave [0, 1] on the way but always start at 0 and end at 1.
#include <optional>
#include <string_view>

// Numbered as data files number easings: 1 is linear, and 0 is kept for "a custom curve instead".
enum class Ease {
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  // Overshoots its end, swings back below it and settles: a pop-in with a bounce.
  Spring,
};

// `t` is clamped to [0, 1]; the value at 0 is exactly 0 and at 1 exactly 1.
float EaseValue(Ease ease, float t);

// By the names data files use: "linear", "easeInSine" ... "easeInOutElastic", "spring".
std::optional<Ease> EaseByName(std::string_view name);
// By number (see above); 0 and unknown numbers give nothing.
std::optional<Ease> EaseFromNumber(int number);
