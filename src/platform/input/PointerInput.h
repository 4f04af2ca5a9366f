#pragma once
// One pointer happening as the window (or a script) reports it: a mouse button or a finger going down,
// moving or coming up. Positions are screen pixels from the bottom-left corner, y up, as the UI lays
// itself out; the window turns its own top-left coordinates around before pushing.
#include <glm/glm.hpp>

// Cancel: the pointer came up while the game was not in front (behind a full-screen ad, in the
// background); what it pressed is let go without a click.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerInput {
  PointerPhase phase = PointerPhase::Down;
  // Tells fingers apart; the mouse is one pointer of its own.
  int pointerId = 0;
  glm::vec2 position{0.0f};
};
