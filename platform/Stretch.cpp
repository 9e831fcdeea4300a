#include "platform/Stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace quarnell {

namespace {

constexpr std::size_t kChannels = sizeof(Pixel);

// The run of source pixels that make one destination pixel along an axis; the weights sum to 1.
struct Blend {
  int first = 0;
  std::vector<float> weights;
};

// A destination pixel takes from each source pixel the share that lies under its window. A window
// never narrower than one source pixel makes enlarging a linear blend.
std::vector<Blend> BlendsAlong(int srcSize, int dstSize) {
  const double scale = static_cast<double>(srcSize) / dstSize;
  const double reach = std::max(scale, 1.0) / 2;
  std::vector<Blend> blends(dstSize);
  for (int i = 0; i < dstSize; ++i) {
    const double centre = (i + 0.5) * scale;
    const double from = std::max(centre - reach, 0.0);
    const double to = std::min<double>(centre + reach, srcSize);
    blends[i].first = static_cast<int>(from);
    for (int s = blends[i].first; s < to; ++s) {
      const double covered = std::min<double>(s + 1, to) - std::max<double>(s, from);
      blends[i].weights.push_back(static_cast<float>(covered / (to - from)));
    }
  }
  return blends;
}

void BlendRows(const Surface& src, const Blend& rows, std::vector<float>& line) {
  std::ranges::fill(line, 0.0f);
  float* const sums = line.data();
  const std::size_t count = line.size();
  int y = rows.first;
  for (const float weight : rows.weights) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(src.Row(y++));
    for (std::size_t i = 0; i < count; ++i) sums[i] += weight * bytes[i];
  }
}

Pixel BlendColumns(const std::vector<float>& line, const Blend& columns) {
  std::array<float, kChannels> sum;
  sum.fill(0.5f);  // so that cutting off the fraction rounds
  const float* channels = &line[columns.first * kChannels];
  for (const float weight : columns.weights) {
    for (std::size_t c = 0; c < kChannels; ++c) sum[c] += weight * channels[c];
    channels += kChannels;
  }
  std::array<std::uint8_t, kChannels> bytes;
  for (std::size_t c = 0; c < kChannels; ++c) bytes[c] = static_cast<std::uint8_t>(sum[c]);
  Pixel pixel;
  std::memcpy(&pixel, bytes.data(), sizeof pixel);
  return pixel | kOpaque;
}

}  // namespace

void StretchBlt(Surface& dst, const Surface& src) {
  if (dst.Empty() || src.Empty()) return;
  const std::vector<Blend> across = BlendsAlong(src.Width(), dst.Width());
  const std::vector<Blend> down = BlendsAlong(src.Height(), dst.Height());
  // One line at a time: a large photo is read once and needs no half-scaled copy.
  std::vector<float> line(src.Width() * kChannels);
  for (int y = 0; y < dst.Height(); ++y) {
    BlendRows(src, down[y], line);
    std::ranges::transform(across, dst.Row(y),
                           [&](const Blend& columns) { return BlendColumns(line, columns); });
  }
}

}  // namespace quarnell
