#pragma once
// A test component with no behaviour; nothing in the race uses it.
#include "platform/object/Component.h"

class Aeroplane : public Component {};
