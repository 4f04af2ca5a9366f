/*
 * Multiplies the scale read when the pulse starts by X and Y: width 2 with X 1.1 reaches 2.2.
 */
#include "race/PingPongEased.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"

void PingPong::OnActivate() { CallLater(&PingPong::PingPongAnim, startAfter); }

void PingPong::PingPongAnim() {
  const glm::vec3 rest = Object().LocalScale();
  Tweens::Of(GetEngine())
      .Scale(Object(), {rest.x * X, rest.y * Y, rest.z}, time)
      .SetEase(effectType)
      .SetLoops(-1, LoopType::Yoyo);
}
