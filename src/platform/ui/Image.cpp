/*
 * Limits the fill amount as it is stored, so readers need no check.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UnitInterval.h"

void Image::SetFillAmount(float amount) { fillAmount_ = UnitInterval(amount); }
