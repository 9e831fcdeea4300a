#pragma once

#include <cstdint>

namespace quarnell {

inline constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

// The time of day, without a date.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight with their fraction, for reseeding.
  virtual double Timer() const = 0;
  // Whole seconds since midnight, 0..86399.
  virtual std::int32_t TimeOfDay() const = 0;
};

}  // namespace quarnell
