#pragma once
// What a family's showroom class adds to the shared behaviour: its family and its own process-wide
// `_instance`, which exists from the page's first opening until its menu scene ends.
#include "menu/AnimalShowroom.h"

template <class Self, AnimalType family>
class ShowroomPage : public AnimalShowroom {
public:
  static inline Ref<Self> _instance;

protected:
  ShowroomPage() : AnimalShowroom(family) {}
  void Publish() override { _instance = static_cast<Self*>(this); }
};
