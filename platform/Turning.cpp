#include "platform/Turning.h"

#include <algorithm>
#include <vector>

namespace quarnell {

namespace {

constexpr std::size_t kTallestBand = 64;

// Transposes a matrix of rows x columns runs of pixels by following the cycles of the permutation.
void TransposeRuns(Pixel* pixels, std::size_t rows, std::size_t columns, std::size_t run) {
  std::vector<bool> placed(rows * columns);
  std::vector<Pixel> carried(run);
  for (std::size_t start = 0; start < placed.size(); ++start) {
    if (placed[start]) continue;
    std::copy_n(pixels + start * run, run, carried.begin());
    std::size_t at = start;
    do {
      at = at % columns * rows + at / columns;
      std::swap_ranges(carried.begin(), carried.end(), pixels + at * run);
      placed[at] = true;
    } while (at != start);
  }
}

// Moving single pixels along the cycles misses the cache at every step. So each band of rows is
// transposed on its own first, after which whole columns of a band move together.
void Transpose(Surface& surface) {
  const std::size_t width = surface.Width();
  const std::size_t height = surface.Height();
  std::size_t band = kTallestBand;
  while (height % band != 0) --band;

  std::vector<Pixel> rows(band * width);
  for (std::size_t top = 0; top < height; top += band) {
    Pixel* out = surface.Row(static_cast<int>(top));
    std::copy_n(out, rows.size(), rows.begin());
    for (std::size_t x = 0; x < width; ++x) {
      for (std::size_t y = 0; y < band; ++y) *out++ = rows[y * width + x];
    }
  }
  TransposeRuns(surface.Bits(), height / band, width, band);
  surface.SwapSides();
}

}  // namespace

void MirrorLeftToRight(Surface& surface) {
  for (int y = 0; y < surface.Height(); ++y) {
    std::reverse(surface.Row(y), surface.Row(y) + surface.Width());
  }
}

void MirrorTopToBottom(Surface& surface) {
  for (int top = 0, bottom = surface.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(surface.Row(top), surface.Row(top) + surface.Width(), surface.Row(bottom));
  }
}

void TurnClockwise(Surface& surface) {
  Transpose(surface);
  MirrorLeftToRight(surface);
}

}  // namespace quarnell
