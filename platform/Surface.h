#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/Colour.h"

namespace quarnell {

// Raster operations of the block transfers; they act bit by bit on the 24-bit colour values.
enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT, SRCINVERT };
using enum RasterOp;

// Draw modes of lines and filled boxes.
enum class Pen {
  Copy,  // the colour replaces the pixel
  Mask,  // the pixel becomes pixel AND colour
};

// A picture surface that keeps its image as 32-bit pixels, row by row with no padding.
// Everything drawn on it is clipped to it. A copy has pixels of its own.
class Surface {
 public:
  Surface() = default;
  // A surface of w x h pixels (negative sizes count as 0) filled with colour.
  Surface(int w, int h, std::int32_t colour = 0);
  // Takes over w x h pixels that a decoder has written, without copying them.
  Surface(int w, int h, std::shared_ptr<Pixel[]> pixels);
  Surface(const Surface& other);
  Surface(Surface&& other) noexcept { Swap(other); }
  Surface& operator=(Surface other) noexcept {
    Swap(other);
    return *this;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // New size; the old image is dropped and every pixel becomes colour.
  void Resize(int w, int h, std::int32_t colour = 0);
  // Exchanges width and height and leaves the pixels where they lie in memory.
  void SwapSides() { std::swap(width_, height_); }

  Pixel* Bits() { return pixels_.get(); }
  const Pixel* Bits() const { return pixels_.get(); }
  int BytesPerLine() const { return width_ * 4; }

  // Callers keep x and y inside the surface.
  Pixel* Row(int y) { return Bits() + std::ptrdiff_t{y} * width_; }
  const Pixel* Row(int y) const { return Bits() + std::ptrdiff_t{y} * width_; }
  Pixel PixelAt(int x, int y) const { return Row(y)[x]; }
  void SetPixelAt(int x, int y, Pixel p) { Row(y)[x] = p | kOpaque; }
  // The system colour value of a pixel (red in the lowest byte).
  std::int32_t ColourAt(int x, int y) const { return ColourFromPixel(PixelAt(x, y)); }

  Pen DrawMode = Pen::Copy;

  // A one-pixel line with both end points included, under DrawMode.
  void Line(int x1, int y1, int x2, int y2, std::int32_t colour);
  // A filled box with both corners included, under DrawMode.
  void FillBox(int x1, int y1, int x2, int y2, std::int32_t colour);
  // Every pixel becomes colour, whatever DrawMode is.
  void Clear(std::int32_t colour);

 private:
  std::size_t Area() const { return static_cast<std::size_t>(width_) * height_; }
  void Plot(int x, int y, Pixel p);
  void Swap(Surface& other) noexcept;

  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<Pixel[]> pixels_;
};

// A loaded picture, or null for none. It never changes, so its holders share one copy.
using Picture = std::shared_ptr<const Surface>;

// Copies the w x h rectangle at (sx, sy) of src onto (x, y) of dst under op. Only pixels whose
// destination lies inside dst and whose source lies inside src are touched. src and dst may not
// be the same surface.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// Covers dst with copies of src, side by side from its top-left corner. src is not empty.
void RepeatBlt(Surface& dst, const Surface& src);

}  // namespace quarnell
