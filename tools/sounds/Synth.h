#pragma once

#include <vector>

namespace quarnell::tools {

// Each returns the samples of one sound in -1..1 (the writer scales them).
std::vector<double> SynthDown();   // 543 samples at 11,025 Hz
std::vector<double> SynthDown2();  // 339 samples at 11,025 Hz
std::vector<double> SynthSlide();  // 17,369 samples at 44,100 Hz
std::vector<double> SynthGong();   // 24,026 samples at 8,000 Hz

}  // namespace quarnell::tools
