/*
 * Checks that both readings of SystemClock stay within a day and agree with each other, and that a
 * clock already made keeps its offset from UTC when the time zone changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "desktop/SystemClock.h"

namespace quarnell {
namespace {

TEST(SystemClock, GivesTheTimeOfDayInSeconds) {
  const SystemClock clock;
  const double before = clock.Timer();
  // Taken between two fine readings: if they are 100.9 and 101.1, the whole seconds must be 100 or
  // 101.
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

TEST(SystemClock, DoesNotJumpWhenSummerTimeBegins) {
  const auto setZone = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  };
  const auto hoursBetween = [](std::int32_t from, std::int32_t to) {
    // Adding a day keeps the difference positive across midnight, and 1800 rounds to the nearest
    // hour: from 86395 to 3595 gives 5400 / 3600 = 1.
    return (to - from + kSecondsPerDay + 1800) % kSecondsPerDay / 3600;
  };
  // In a POSIX zone text the sign is reversed: -1 is one hour ahead of UTC.
  setZone("WINTER-1");
  const SystemClock clock;
  const std::int32_t before = clock.TimeOfDay();
  setZone("SUMMER-2");
  // A new clock sees the new zone, which proves that the change took effect and gives the next
  // check its meaning.
  EXPECT_EQ(hoursBetween(before, SystemClock().TimeOfDay()), 1) << "local time did jump";
  EXPECT_EQ(hoursBetween(before, clock.TimeOfDay()), 0);
}

}  // namespace
}  // namespace quarnell
