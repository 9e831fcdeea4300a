#pragma once

#include "platform/Clock.h"

namespace quarnell {

// Local time as it was when the clock was made, carried on by the time that has really passed:
// neither summer time nor setting the machine's clock makes it jump.
class SystemClock final : public Clock {
 public:
  SystemClock();

  double Timer() const override;
  std::int32_t TimeOfDay() const override;

 private:
  double midnight_;  // in seconds since boot
};

}  // namespace quarnell
