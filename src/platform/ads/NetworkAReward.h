#pragma once
// What NetworkA reports for a rewarded video watched to the end.
#include <string>

struct NetworkAReward {
  std::string type;
  double amount = 0;
};
