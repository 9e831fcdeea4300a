#include <gtest/gtest.h>

#include <cmath>

#include "platform/Clock.h"

namespace quarnell {
namespace {

TEST(SystemClock, GivesTheTimeOfDayInSeconds) {
  const SystemClock clock;
  const double before = clock.Timer();
  const std::int32_t seconds = clock.TimeOfDay();
  const double after = clock.Timer();
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 86400);
  EXPECT_GE(before, 0.0);
  EXPECT_LT(after, 86400.0);
  // The whole seconds lie between the two fine readings, unless midnight
  // passed in between.
  if (after >= before) {
    EXPECT_GE(seconds, static_cast<std::int32_t>(std::floor(before)));
    EXPECT_LE(seconds, static_cast<std::int32_t>(std::floor(after)));
  }
}

}  // namespace
}  // namespace quarnell
