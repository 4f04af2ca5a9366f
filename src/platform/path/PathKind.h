#pragma once
// How a path runs between its points; numbered as data files number them.
enum class PathKind {
  // Straight segments from point to point.
  Linear = 0,
  // A smooth curve through every point (uniform Catmull-Rom).
  CatmullRom = 1,
};
