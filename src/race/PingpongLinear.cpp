/*
 * Takes x and y as target scales, not factors: width 2 with x 1.1 shrinks to 1.1.
 */
#include "race/PingpongLinear.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"

void Pingpong::OnFirstFrame() { CallLater(&Pingpong::PingPongAnim, startAfter); }

void Pingpong::PingPongAnim() {
  Tweens::Of(GetEngine())
      .Scale(Object(), {x, y, Object().LocalScale().z}, time)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}
