#include "platform/Random.h"

#include <bit>
#include <cassert>

namespace quarnell {

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

double Random::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  // The top 53 bits give a double in [0, 1) with every value exact.
  return static_cast<double>(Mix(state_) >> 11) * 0x1.0p-53;
}

std::pair<int, int> Random::PickTwo(int count) {
  assert(count >= 2);
  const int first = Pick(count);
  int second = Pick(count);
  while (second == first) second = Pick(count);
  return {first, second};
}

void Random::Reseed(double clockReading) {
  // Mixing the old state in keeps successive reseeds apart when the clock
  // has not moved.
  state_ = Mix(state_ ^ Mix(std::bit_cast<std::uint64_t>(clockReading))) + 0x9E3779B97F4A7C15ULL;
}

}  // namespace quarnell
