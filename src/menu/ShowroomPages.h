#pragma once
// The showroom pages that exist in the current menu scene (opened at least once since it started),
// in family order. A page of an earlier menu scene is gone and not listed.
#include "menu/AnimalShowroom.h"

#include <vector>

class ShowroomPages {
public:
  static std::vector<AnimalShowroom*> Existing();
};
