#include "desktop/SystemClock.h"

#include <cmath>
#include <ctime>

namespace quarnell {

namespace {

// Unlike std::chrono::steady_clock this goes on while the machine sleeps, as the time of day does.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int LocalSecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

SystemClock::SystemClock() : midnight_(SecondsSinceBoot() - LocalSecondsSinceMidnight()) {}

double SystemClock::Timer() const {
  return std::fmod(SecondsSinceBoot() - midnight_, kSecondsPerDay);
}

std::int32_t SystemClock::TimeOfDay() const { return static_cast<std::int32_t>(Timer()); }

}  // namespace quarnell
