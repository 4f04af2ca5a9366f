#pragma once
// The coins of a win counted into the coin total on screen: from the balance before the win to the
// balance after it, a step at a time, each step with a coin's tick and a bounce of the coin icon
// beside the total. It always ends on the balance itself; switched off halfway, the count stops and
// the page writes the balance again when it next opens.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

#include <optional>
#include <utility>

class SceneObject;
class Text;

class CoinCountUp : public Component {
public:
  Ref<Text> text;
  Ref<SceneObject> coinIcon;
  float delay = 0.6f;     // seconds before the count starts, while the panel settles
  float duration = 1.0f;  // seconds the count takes
  int maxSteps = 20;

  void CountUp(int from, int to);

  void OnFrame() override;

private:
  Sequence Count(int from, int to);
  void Show(int coins);

  float bounce_ = 0.0f;  // how far the icon is swollen, 0 at rest
  std::optional<std::pair<int, int>> pending_;
};
