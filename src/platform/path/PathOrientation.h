#pragma once
// How a path movement turns its object; numbered as data files number them.
enum class PathOrientation {
  // The movement leaves the rotation alone.
  None = 0,
  // The object's +Z faces along the path, +Y kept as close to world up as the path allows.
  Full3D = 1,
  // Turns about Y only: +Z faces along the path as seen from above.
  TopDown2D = 2,
  // Turns about Z only: +X faces along the path as seen from the side (the XY plane).
  Side2D = 3,
};
