/*
 * Feeds ReadWave small hand-made images and cut-off pieces of a real sound, and checks the samples
 * or the refusal; the last test checks Resampled on numbers that can be worked out by hand. Image
 * builds one valid file, and the damage test overwrites single fields of it by their offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/Wave.h"
#include "resources/Resources.h"

namespace quarnell {
namespace {

using namespace std::string_literals;
using Samples = std::vector<std::int16_t>;

// 8,000 samples a second, with a chunk of odd length ahead of the data.
std::string Image(char bits) {
  // The fields for bytes per second and block size are left 0, so reading must not depend on them.
  // The note chunk has 1 byte and a padding byte, which a reader must skip to find the data.
  return "RIFF\x32\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\0\0\0\0\0\0"s + bits +
         "\0note\1\0\0\0x\0data\4\0\0\0\x00\x80\xff\x7f"s;
}

// From memory of exactly its size, so that the sanitizer sees a read past the end.
std::optional<Wave> Read(std::string_view image) {
  const std::vector<char> exact(image.begin(), image.end());
  return ReadWave({exact.data(), exact.size()});
}

TEST(ReadWave, ReadsUnsignedEightAndSignedSixteenBits) {
  // The same four data bytes serve both widths. Eight-bit samples are centred on 128 and scaled by
  // 256: 0 gives -32768, 128 gives 0 and 255 gives 127 * 256.
  EXPECT_EQ(Read(Image(8)).value().samples, (Samples{-32768, 0, 127 * 256, -256}));
  EXPECT_EQ(Read(Image(16)).value().samples, (Samples{-32768, 32767}));
  EXPECT_EQ(Read(Image(8)).value().rate, 8000);
}

TEST(ReadWave, RefusesAnImageCutOffAnywhere) {
  const std::string_view click = WaveResource("DOWN");
  // 670 bytes are just enough for the 543 samples; each shorter piece must be refused.
  ASSERT_EQ(Read(click.substr(0, 670)).value().samples.size(), 543u);
  for (std::size_t size = 0; size < 670; ++size) EXPECT_FALSE(Read(click.substr(0, size))) << size;
}

TEST(ReadWave, RefusesDamagedFields) {
  struct Case {
    const char* name;
    std::size_t at;
    // Zero bytes need the s suffix, since a string made from a plain "\0" would be empty and
    // damage nothing.
    std::string bytes;
  };
  const Case cases[] = {
      {"not RIFF", 3, "X"},
      {"RIFF ends inside the data", 4, "\x30"},
      {"not WAVE", 8, "A"},
      {"no format", 12, "x"},
      {"short format", 16, "\x0e"},
      {"compressed", 20, "\2"},
      {"no channel", 22, "\0"s},
      {"rate 0", 24, "\0\0"s},
      {"absurd rate", 27, "\xff"},
      {"0 bits", 34, "\0"s},
      {"a chunk of 4 GB", 40, "\xff\xff\xff\xff"},
      {"data longer than the image", 50, "\5"},
      {"no samples", 50, "\0"s},
  };
  for (const Case& c : cases) {
    std::string image = Image(16);
    c.bytes.copy(&image[c.at], c.bytes.size());
    EXPECT_FALSE(Read(image)) << c.name;
  }
}

TEST(Resampled, KeepsTheLengthInTimeAndBlendsBetweenSamples) {
  // Four times the rate gives four times the samples. After the last one the sound blends down
  // towards 0, hence 300, 200, 100 at the end.
  EXPECT_EQ(Resampled({11025, {0, 400}}, 44100).samples,
            (Samples{0, 100, 200, 300, 400, 300, 200, 100}));
  EXPECT_EQ(Resampled({44100, {5, -7, 9}}, 44100).samples, (Samples{5, -7, 9}));
}

}  // namespace
}  // namespace quarnell
