#pragma once
// What a player would call broken on the screen as it stands, read from the UI tree with the game's
// own font: a text wider or taller than its box (a button's label also keeps a margin inside its
// button and stands out from it), a text or a button reaching off the 1280 × 720 screen, two texts
// drawn over each other with no opaque panel between them, and a button that shows neither a label
// nor a picture (its own or an icon's). Elements wholly hidden under an opaque picture drawn later
// are passed over, and so are the tags that float over the animals, wherever the animals are.
#include <string>
#include <vector>

class Engine;

class ScreenLayout {
public:
  // One line per fault, naming the objects: empty when the screen reads cleanly.
  static std::vector<std::string> Problems(Engine& engine);
};
