#pragma once
// A marker on the decorative aeroplane of a level; it has no behaviour of its own.
#include "platform/object/Component.h"

class Aeroplane : public Component {};
