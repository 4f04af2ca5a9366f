#pragma once
// Saves a moment in the store and tells how many seconds have passed since, for screens that pay or
// unlock by elapsed time.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <string>

class TimeMaster : public Component {
public:
  static Ref<TimeMaster> instance;

  // Local moment of the last CheckDate, in 100-ns ticks since 0001-01-01 00:00:00.
  std::int64_t currentDate = 0;
  // The key the moment is saved under.
  std::string saveLocation;

  void OnCreate() override;
  // Saves the current local moment as the decimal text of its 64-bit binary form.
  void SaveDate();
  // Seconds from the saved moment to now. With nothing saved the saved moment is tick 1 of year 1,
  // so the answer is some 6.4e10 seconds.
  float CheckDate();
};
