// Writes the four sounds of the game as WAVE files into the given folder.
#include <cstdio>
#include <string>

#include "Synth.h"
#include "Wave.h"

int main(int argc, char** argv) {
  using namespace quarnell::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  struct Sound {
    const char* file;
    std::vector<double> samples;
    WaveFormat format;
    double peak;
    int trailingZeros;
  };
  // The samples carry no rate of their own, so each rate here must equal the one used in the Synth
  // function; otherwise pitch and length change. All four sounds are computed before the first
  // file is written.
  const Sound sounds[] = {
      {"DOWN.wav", SynthDown(), {11025, 8}, 0.71, 2},
      {"DOWN2.wav", SynthDown2(), {11025, 8}, 0.62, 2},
      {"SLIDE.wav", SynthSlide(), {44100, 16}, 0.98, 0},
      {"GONG.wav", SynthGong(), {8000, 8}, 0.57, 0},
  };
  for (const Sound& s : sounds) {
    const std::string path = dir + "/" + s.file;
    // Stops at the first failure, leaving the files already written in place.
    if (!WriteFile(path, MakeWave(s.samples, s.format, s.peak, s.trailingZeros))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
