#pragma once
// Opacities and fill amounts live in 0…1; anything else, a NaN included, is brought back into it.
inline float UnitInterval(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }
