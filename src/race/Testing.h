#pragma once
// A test holder, not part of the race: lists of points kept on a scene object.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

#include <vector>

class Testing : public Component {
public:
  std::vector<std::vector<glm::vec3>> ListOfPointLists;
};
