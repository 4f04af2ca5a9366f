#include "platform/ui/OpacityGroup.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/UnitInterval.h"

void OpacityGroup::SetOpacity(float opacity) { opacity_ = UnitInterval(opacity); }

OpacityGroup::State OpacityGroup::Apply(State above, const SceneObject& object) {
  // Runs for every object of every UI pass, 3D scenery included: no list of groups is made.
  for (const auto& component : object.Components()) {
    const auto* group = dynamic_cast<const OpacityGroup*>(component.get());
    if (!group || !IsLive(*group)) continue;
    above.opacity *= group->opacity_;
    above.interactable = above.interactable && group->interactable;
    above.blocksRaycasts = above.blocksRaycasts && group->blocksRaycasts;
  }
  return above;
}

OpacityGroup::State OpacityGroup::Of(const SceneObject& object) {
  const State above = object.Parent() ? Of(*object.Parent()) : State{};
  return Apply(above, object);
}
