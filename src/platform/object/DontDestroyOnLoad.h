#pragma once
// Keeps its object (moved to the root if it was a child) through every scene load of the run.
#include "platform/object/Component.h"

class DontDestroyOnLoad : public Component {
public:
  void OnCreate() override;
};
