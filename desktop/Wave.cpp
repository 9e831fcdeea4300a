/*
 * Decodes WAVE bytes into 16-bit samples and changes a sound's rate by linear interpolation. The
 * reader opens the RIFF chunk, then looks up format and data separately inside its body, so their
 * order does not matter. Until the samples are written, it works on views into the caller's bytes.
 */
#include "desktop/Wave.h"

#include <algorithm>

namespace quarnell {

namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 192000;

// Starts at the highest byte: 44 AC (hex) gives 0xAC44, or 44100. The caller makes sure that at +
// size stays within bytes.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + size]);
  return value;
}

// The body of the first chunk of that name; empty when it is missing or reaches past the end.
std::string_view Chunk(std::string_view chunks, std::string_view name) {
  while (chunks.size() >= kChunkHeader) {
    const std::size_t size = LittleEndian(chunks, 4, 4);
    // The loop condition keeps this subtraction from wrapping below zero.
    if (size > chunks.size() - kChunkHeader) break;
    if (chunks.starts_with(name)) return chunks.substr(kChunkHeader, size);
    // Odd bodies are followed by a pad byte: size 5 skips 14 bytes. The minimum covers a last
    // chunk without its pad.
    chunks.remove_prefix(std::min(kChunkHeader + size + size % 2, chunks.size()));
  }
  return {};
}

}  // namespace

std::optional<Wave> ReadWave(std::string_view image) {
  std::string_view chunks = Chunk(image, "RIFF");
  if (!chunks.starts_with("WAVE")) return std::nullopt;
  chunks.remove_prefix(4);
  const std::string_view format = Chunk(chunks, "fmt ");
  const std::string_view data = Chunk(chunks, "data");
  if (format.size() < 16) return std::nullopt;

  const std::uint32_t encoding = LittleEndian(format, 0, 2);
  const std::uint32_t channels = LittleEndian(format, 2, 2);
  const std::uint32_t rate = LittleEndian(format, 4, 4);
  const std::uint32_t bits = LittleEndian(format, 14, 2);
  if (encoding != kPcm || channels != 1 || (bits != 8 && bits != 16)) return std::nullopt;
  if (rate < kLowestRate || rate > kHighestRate || data.size() < bits / 8) return std::nullopt;

  // The division drops an incomplete sample at the end.
  Wave wave{static_cast<int>(rate), std::vector<std::int16_t>(data.size() / (bits / 8))};
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    // 8-bit samples are unsigned, with silence at 128.
    wave.samples[i] = static_cast<std::int16_t>(bits == 8 ? (LittleEndian(data, i, 1) ^ 0x80) << 8
                                                          : LittleEndian(data, 2 * i, 2));
  }
  return wave;
}

Wave Resampled(const Wave& wave, int rate) {
  const std::vector<std::int16_t>& from = wave.samples;
  Wave out{rate, std::vector<std::int16_t>(from.size() * rate / wave.rate)};
  const double step = static_cast<double>(wave.rate) / rate;
  for (std::ptrdiff_t i = 0; i < std::ssize(out.samples); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto before = static_cast<std::ptrdiff_t>(at);
    const double onward = at - static_cast<double>(before);
    // Past the last sample the blend runs towards silence.
    const double next = before + 1 < std::ssize(from) ? from[before + 1] : 0;
    out.samples[i] = static_cast<std::int16_t>(from[before] + (next - from[before]) * onward);
  }
  return out;
}

}  // namespace quarnell
