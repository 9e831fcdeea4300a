/*
 * Holds the pixel work behind all drawing: storage, lines, boxes and block transfers between
 * surfaces. Shapes obey DrawMode, while transfers take a RasterOp instead. Each drawing routine
 * clips first, by pixel or by rectangle, because Row does no checking of its own. The operations
 * here set the top byte to 0xFF, which PixelFromColour also supplies.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace quarnell {

namespace {

template <RasterOp Op>
Pixel Combine(Pixel d, Pixel s) {
  if constexpr (Op == RasterOp::SRCCOPY) return s | kOpaque;
  if constexpr (Op == RasterOp::SRCAND) return (d & s) | kOpaque;
  if constexpr (Op == RasterOp::SRCPAINT) return (d | s) | kOpaque;
  // Two opaque pixels would cancel each other's top byte, so only the colour bits are kept before
  // it is set again.
  if constexpr (Op == RasterOp::SRCINVERT) return ((d ^ s) & 0x00FFFFFFu) | kOpaque;
  return d;
}

// One row of a block transfer; the operation is fixed per call, so the loop
// has no branch and vectorises.
template <RasterOp Op>
void CombineRow(Pixel* d, const Pixel* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) d[i] = Combine<Op>(d[i], s[i]);
}

// Turns the run-time operation into a template instance once per row, outside the pixel loop.
void CombineRow(Pixel* d, const Pixel* s, std::size_t n, RasterOp op) {
  switch (op) {
    case RasterOp::SRCCOPY:
      return CombineRow<RasterOp::SRCCOPY>(d, s, n);
    case RasterOp::SRCAND:
      return CombineRow<RasterOp::SRCAND>(d, s, n);
    case RasterOp::SRCPAINT:
      return CombineRow<RasterOp::SRCPAINT>(d, s, n);
    case RasterOp::SRCINVERT:
      return CombineRow<RasterOp::SRCINVERT>(d, s, n);
  }
}

// Narrows [lo, hi) so that lo + offset..hi - 1 + offset lie in [0, limit).
// 64-bit, so that positions far off the surface cannot overflow.
void ClipSpan(long long& lo, long long& hi, long long offset, long long limit) {
  // For a destination 10 wide, x = -5 and w = 20 narrow [0, 20) to [5, 15), which lands on pixels
  // 0..9.
  lo = std::max(lo, -offset);
  hi = std::min(hi, limit - offset);
}

}  // namespace

Surface::Surface(int w, int h, std::int32_t colour) { Resize(w, h, colour); }

Surface::Surface(int w, int h, std::shared_ptr<Pixel[]> pixels)
    : width_(w), height_(h), pixels_(std::move(pixels)) {}

// The delegated constructor allocates separate pixels of the same size, so the copy below cannot
// touch the other surface's image.
Surface::Surface(const Surface& other) : Surface(other.width_, other.height_) {
  DrawMode = other.DrawMode;
  std::copy_n(other.Bits(), Area(), Bits());
}

// Move construction swaps with a default surface, so the source is left empty and in Copy mode.
void Surface::Swap(Surface& other) noexcept {
  std::swap(DrawMode, other.DrawMode);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(pixels_, other.pixels_);
}

void Surface::Resize(int w, int h, std::int32_t colour) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  pixels_.reset();  // first, so that the old and the new image are never held together
  // The pixels start out uninitialised and Clear writes each one. Area needs the new width and
  // height, so they are set before this.
  pixels_ = std::make_unique_for_overwrite<Pixel[]>(Area());
  Clear(colour);
}

void Surface::Clear(std::int32_t colour) { std::fill_n(Bits(), Area(), PixelFromColour(colour)); }

void Surface::Plot(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixel& d = Row(y)[x];
  d = DrawMode == Pen::Mask ? (d & p) | kOpaque : p;
}

// Bresenham's method: err tracks the distance from the ideal line, and one round may step along
// both axes. From (0, 0) to (3, 1) it plots (0, 0), (1, 0), (2, 1) and (3, 1). Clipping is left to
// Plot, so parts off the surface are still walked.
void Surface::Line(int x1, int y1, int x2, int y2, std::int32_t colour) {
  const Pixel p = PixelFromColour(colour);
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(x1, y1, p);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += stepY;
    }
  }
}

void Surface::FillBox(int x1, int y1, int x2, int y2, std::int32_t colour) {
  const Pixel p = PixelFromColour(colour);
  // The corners may come in any order. A box wholly outside ends with left > right or top >
  // bottom.
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), width_ - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), height_ - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    Pixel* row = Row(y);
    if (DrawMode == Pen::Mask) {
      for (int x = left; x <= right; ++x) row[x] = (row[x] & p) | kOpaque;
    } else {
      std::fill(row + left, row + right + 1, p);
    }
  }
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
  // Work in offsets 0..w-1 / 0..h-1 of the rectangle.
  long long i0 = 0, i1 = w, j0 = 0, j1 = h;
  // Both surfaces narrow the same offsets, so source and destination pixels stay paired after
  // clipping. A zero or negative w or h leaves an empty span.
  ClipSpan(i0, i1, x, dst.Width());
  ClipSpan(i0, i1, sx, src.Width());
  ClipSpan(j0, j1, y, dst.Height());
  ClipSpan(j0, j1, sy, src.Height());
  if (i0 >= i1 || j0 >= j1) return;
  const auto n = static_cast<std::size_t>(i1 - i0);
  for (long long j = j0; j < j1; ++j) {
    Pixel* d = dst.Row(static_cast<int>(y + j)) + (x + i0);
    const Pixel* s = src.Row(static_cast<int>(sy + j)) + (sx + i0);
    CombineRow(d, s, n, op);
  }
}

void RepeatBlt(Surface& dst, const Surface& src) {
  // With a width of 0 the doubling loop would never end, and a height of 0 would divide by zero in
  // the row choice.
  assert(!src.Empty());
  const int width = dst.Width();
  for (int y = 0; y < dst.Height(); ++y) {
    Pixel* row = dst.Row(y);
    int filled = std::min(src.Width(), width);
    CombineRow<SRCCOPY>(row, src.Row(y % src.Height()), filled);
    // Doubling what is there makes a tiny picture as cheap as a large one.
    for (; filled < width; filled *= 2) {
      // Each copy starts at a multiple of the source width, which keeps the pattern in step. For
      // widths 3 and 10, filled goes 3, 6, and the last copy is cut to 4 pixels.
      std::copy_n(row, std::min(filled, width - filled), row + filled);
    }
  }
}

}  // namespace quarnell
