#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnell::tools {

struct WaveFormat {
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed)
};

// A complete mono PCM RIFF/WAVE image: fmt chunk, data chunk (with its pad byte
// when odd), a LIST/INFO chunk with one comment, then trailingZeros zero bytes.
// The samples are scaled so that the loudest one reaches peak of full scale.
std::vector<std::uint8_t> MakeWave(const std::vector<double>& samples, WaveFormat format,
                                   double peak, int trailingZeros);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace quarnell::tools
