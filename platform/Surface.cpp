#include "Surface.h"

#include <algorithm>
#include <cstdlib>

namespace quarnell {

namespace {

constexpr Pixel kOpaque = 0xFF000000u;

template <RasterOp Op>
Pixel Combine(Pixel d, Pixel s) {
  if constexpr (Op == RasterOp::SRCCOPY) return s | kOpaque;
  if constexpr (Op == RasterOp::SRCAND) return (d & s) | kOpaque;
  if constexpr (Op == RasterOp::SRCPAINT) return (d | s) | kOpaque;
  if constexpr (Op == RasterOp::SRCINVERT) return ((d ^ s) & 0x00FFFFFFu) | kOpaque;
  return d;
}

Pixel Combine(Pixel d, Pixel s, RasterOp op) {
  switch (op) {
    case RasterOp::SRCCOPY:
      return Combine<RasterOp::SRCCOPY>(d, s);
    case RasterOp::SRCAND:
      return Combine<RasterOp::SRCAND>(d, s);
    case RasterOp::SRCPAINT:
      return Combine<RasterOp::SRCPAINT>(d, s);
    case RasterOp::SRCINVERT:
      return Combine<RasterOp::SRCINVERT>(d, s);
  }
  return d;
}

// One row of a block transfer; the operation is fixed per call, so the loop
// has no branch and vectorises.
template <RasterOp Op>
void CombineRow(Pixel* d, const Pixel* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) d[i] = Combine<Op>(d[i], s[i]);
}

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
  lo = std::max(lo, -offset);
  hi = std::min(hi, limit - offset);
}

}  // namespace

Surface::Surface(int w, int h, std::int32_t colour) { Resize(w, h, colour); }

void Surface::Resize(int w, int h, std::int32_t colour) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                 PixelFromColour(colour));
}

void Surface::Plot(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixel& d = pixels_[Index(x, y)];
  d = DrawMode == vbMaskPen ? (d & p) | kOpaque : p;
}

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
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), width_ - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), height_ - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    Pixel* row = &pixels_[Index(0, y)];
    if (DrawMode == vbMaskPen) {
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
  ClipSpan(i0, i1, x, dst.Width());
  ClipSpan(i0, i1, sx, src.Width());
  ClipSpan(j0, j1, y, dst.Height());
  ClipSpan(j0, j1, sy, src.Height());
  if (i0 >= i1 || j0 >= j1) return;
  const auto n = static_cast<std::size_t>(i1 - i0);
  for (long long j = j0; j < j1; ++j) {
    Pixel* d = dst.Bits() + static_cast<std::size_t>(y + j) * dst.Width() +
               static_cast<std::size_t>(x + i0);
    const Pixel* s = src.Bits() + static_cast<std::size_t>(sy + j) * src.Width() +
                     static_cast<std::size_t>(sx + i0);
    CombineRow(d, s, n, op);
  }
}

void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, RasterOp op) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  long long i0 = 0, i1 = w, j0 = 0, j1 = h;
  ClipSpan(i0, i1, x, dst.Width());
  ClipSpan(j0, j1, y, dst.Height());
  for (long long j = j0; j < j1; ++j) {
    // Centre of destination row j mapped into the source rectangle.
    const long long srcRow = sy + ((2 * j + 1) * sh) / (2LL * h);
    if (srcRow < 0 || srcRow >= src.Height()) continue;
    Pixel* d = dst.Bits() + static_cast<std::size_t>(y + j) * dst.Width();
    const Pixel* s = src.Bits() + static_cast<std::size_t>(srcRow) * src.Width();
    for (long long i = i0; i < i1; ++i) {
      const long long srcCol = sx + ((2 * i + 1) * sw) / (2LL * w);
      if (srcCol < 0 || srcCol >= src.Width()) continue;
      Pixel& p = d[static_cast<std::size_t>(x + i)];
      p = Combine(p, s[srcCol], op);
    }
  }
}

}  // namespace quarnell
