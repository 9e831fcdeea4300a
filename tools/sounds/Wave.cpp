/*
 * Packs samples into a WAVE image in memory and writes such images to disk. MakeWave scales and
 * rounds the samples, prepares the comment list and joins both in one body, since the RIFF size in
 * front is known only when the body is complete. The Put helpers append numbers low byte first, as
 * the format requires, whatever the machine's own byte order.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace quarnell::tools {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// One comment entry of 62 bytes, zero-filled: the INFO list is 82 bytes in all.
constexpr std::size_t kCommentBytes = 62;
constexpr char kComment[] = "Quarnell Tiles: synthesised by tools/sounds";

}  // namespace

std::vector<std::uint8_t> MakeWave(const std::vector<double>& samples, WaveFormat format,
                                   double peak, int trailingZeros) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const int bytesPerSample = format.bitsPerSample / 8;
  const double fullScale = format.bitsPerSample == 8 ? 128.0 : 32768.0;
  // Rounding puts the loudest sample on a whole step: a peak of 0.71 in 8 bits is 90.88, so 91.
  // Silent or empty input gets a scale of 0 instead of a division by zero.
  const double scale = loudest > 0 ? std::round(peak * fullScale) / loudest : 0;

  std::vector<std::uint8_t> data;
  for (double s : samples) {
    const long v = std::lround(s * scale);
    if (format.bitsPerSample == 8) {
      // Unsigned samples rest at 128. A peak of 1 would reach 256, which the clamp holds at 255.
      data.push_back(static_cast<std::uint8_t>(std::clamp(128 + v, 0L, 255L)));
    } else {
      Put16(data, static_cast<std::uint16_t>(std::clamp(v, -32768L, 32767L)));
    }
  }
  const std::uint32_t dataSize = static_cast<std::uint32_t>(data.size());
  // RIFF chunks start on even offsets, but the stated size leaves out the pad byte: 543 samples of
  // 8 bits give a dataSize of 543 and 544 bytes written.
  if (dataSize % 2) data.push_back(0);

  std::vector<std::uint8_t> info;
  PutTag(info, "INFO");
  PutTag(info, "ICMT");
  Put32(info, kCommentBytes);
  std::vector<std::uint8_t> comment(kCommentBytes, 0);
  // Copies the closing zero as well, so the text may have at most 61 characters.
  std::memcpy(comment.data(), kComment, sizeof kComment);
  info.insert(info.end(), comment.begin(), comment.end());

  std::vector<std::uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  Put32(body, 16);
  Put16(body, 1);  // PCM
  Put16(body, 1);  // mono
  Put32(body, format.sampleRate);
  Put32(body, format.sampleRate * bytesPerSample);
  Put16(body, bytesPerSample);
  Put16(body, format.bitsPerSample);
  PutTag(body, "data");
  Put32(body, dataSize);
  body.insert(body.end(), data.begin(), data.end());
  PutTag(body, "LIST");
  Put32(body, static_cast<std::uint32_t>(info.size()));
  body.insert(body.end(), info.begin(), info.end());

  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // Added after the RIFF size was written, so these zeros lie outside the size it states.
  out.resize(out.size() + static_cast<std::size_t>(trailingZeros), 0);
  return out;
}

// Replaces an existing file. If opening fails the stream stays in its failed state, so the write
// does nothing and the result is false.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace quarnell::tools
