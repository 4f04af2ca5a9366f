/*
 * Stores an element's own alpha in its colour and multiplies in its groups' opacity only when
 * asked.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/UnitInterval.h"

void Graphic::SetOpacity(float opacity) { color.a = UnitInterval(opacity); }

float Graphic::EffectiveOpacity() const { return color.a * OpacityGroup::Of(Object()).opacity; }
