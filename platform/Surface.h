#pragma once

#include <cstdint>
#include <vector>

#include "Colour.h"

namespace quarnell {

// Raster operations of the block transfers; they act bit by bit on the
// 24-bit colour values.
enum class RasterOp : std::uint32_t {
  SRCCOPY = 0x00CC0020,
  SRCAND = 0x008800C6,
  SRCPAINT = 0x00EE0086,
  SRCINVERT = 0x00660046,
};
inline constexpr RasterOp SRCCOPY = RasterOp::SRCCOPY;
inline constexpr RasterOp SRCAND = RasterOp::SRCAND;
inline constexpr RasterOp SRCPAINT = RasterOp::SRCPAINT;
inline constexpr RasterOp SRCINVERT = RasterOp::SRCINVERT;

// Draw modes of lines and filled boxes.
inline constexpr int vbCopyPen = 13;  // the colour replaces the pixel
inline constexpr int vbMaskPen = 9;   // the pixel becomes pixel AND colour

// A picture surface that keeps its image as 32-bit pixels, row by row with
// no padding. Everything drawn on it is clipped to it.
class Surface {
 public:
  Surface() = default;
  // A surface of w x h pixels (negative sizes count as 0) filled with colour.
  Surface(int w, int h, std::int32_t colour = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // New size; the old image is dropped and every pixel becomes colour.
  void Resize(int w, int h, std::int32_t colour = 0);

  Pixel* Bits() { return pixels_.data(); }
  const Pixel* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * 4; }

  // Callers keep (x, y) inside the surface.
  Pixel PixelAt(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixelAt(int x, int y, Pixel p) { pixels_[Index(x, y)] = p | 0xFF000000u; }
  // The system colour value of a pixel (red in the lowest byte).
  std::int32_t ColourAt(int x, int y) const { return ColourFromPixel(PixelAt(x, y)); }

  // Draw mode of Line and FillBox: vbCopyPen or vbMaskPen.
  int DrawMode = vbCopyPen;

  // A one-pixel line with both end points included, under DrawMode.
  void Line(int x1, int y1, int x2, int y2, std::int32_t colour);
  // A filled box with both corners included, under DrawMode.
  void FillBox(int x1, int y1, int x2, int y2, std::int32_t colour);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void Plot(int x, int y, Pixel p);

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// Copies the w x h rectangle at (sx, sy) of src onto (x, y) of dst under op.
// Only pixels whose destination lies inside dst and whose source lies inside
// src are touched. src and dst may not be the same surface.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// Scales the sw x sh rectangle at (sx, sy) of src onto the w x h rectangle at
// (x, y) of dst, nearest pixel, under op. Clipped like BitBlt.
void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, RasterOp op);

}  // namespace quarnell
