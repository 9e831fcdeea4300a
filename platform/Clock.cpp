#include "Clock.h"

#include <chrono>
#include <ctime>

namespace quarnell {

namespace {

// Seconds since local midnight, with their fraction. Both readings come from
// this one clock: std::time() may run a tick behind it.
double SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const auto whole = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t t = std::chrono::system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction = std::chrono::duration<double>(now - whole).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

double SystemClock::Timer() const { return SecondsSinceMidnight(); }

std::int32_t SystemClock::TimeOfDay() const {
  // A leap second (tm_sec 60) still stays inside the day.
  const auto seconds = static_cast<std::int32_t>(SecondsSinceMidnight());
  return seconds < 86400 ? seconds : 86399;
}

}  // namespace quarnell
