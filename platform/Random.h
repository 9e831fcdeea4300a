#pragma once

#include <cstdint>
#include <utility>

namespace quarnell {

// The game's own random generator (splitmix64), so that a seed deals the same
// game with every standard library.
class Random {
 public:
  // A number r with 0 <= r < 1; one draw.
  double Next();
  // One of 0..count - 1; one draw.
  int Pick(int count) { return static_cast<int>(Next() * count); }
  // Two different picks: the second is drawn again while it equals the first. Needs count >= 2.
  std::pair<int, int> PickTwo(int count);

  // Reseeds from a clock reading, mixed with the present state: two reseeds
  // at the same reading still leave different states.
  void Reseed(double clockReading);

  // Sets the state exactly (for tests and benchmarks).
  void Seed(std::uint64_t state) { state_ = state; }
  std::uint64_t State() const { return state_; }

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace quarnell
