#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quarnell {

// A mono sound.
struct Wave {
  int rate = 0;  // samples per second
  std::vector<std::int16_t> samples;
};

// The sound in the bytes of a WAVE file: mono PCM of 8 or 16 bits. None when the image is
// damaged, cut off, empty or of another kind.
std::optional<Wave> ReadWave(std::string_view image);

// The same sound with another number of samples per second.
Wave Resampled(const Wave& wave, int rate);

}  // namespace quarnell
