#pragma once
// On the moving part of an obstacle: once started, its motion repeats every `period` seconds. The
// timing bot reads it to tell, from one cycle it has watched, where the part will be later on.
#include "platform/object/Component.h"

class ObstacleProbeCycle : public Component {
public:
  float period = 0.0f;
};
