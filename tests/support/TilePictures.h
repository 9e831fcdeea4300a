#pragma once

#include <cstdint>

#include "platform/Colour.h"
#include "platform/Surface.h"

namespace quarnell::testing {

inline constexpr std::int32_t kOlive = RGB(132, 130, 68);
inline constexpr std::int32_t kTeal = RGB(4, 66, 68);
inline constexpr std::int32_t kCream = RGB(244, 230, 180);
inline constexpr std::int32_t kBlack = RGB(0, 0, 0);
inline constexpr std::int32_t kWhite = RGB(255, 255, 255);

// Where the tile side image and the tile mask lie in a tile-set picture.
inline constexpr int kSideX = 297, kSideY = 132;
inline constexpr int kMaskX = 297, kMaskY = 182;

// Whether body offset (ox, oy) lies in one of the two cut-off corners.
constexpr bool InBodyCorner(int ox, int oy) { return ox + oy <= 3 || ox + oy >= 83; }

// A colour that names the pixel (x, y) it was taken from, for x, y < 4096:
// red and green the low bytes, blue the high nibbles.
constexpr std::int32_t CoordinateColour(int x, int y) {
  return RGB(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
}

// A picture in which every pixel holds CoordinateColour of its position.
inline Surface CoordinatePicture(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.SetPixelAt(x, y, PixelFromColour(CoordinateColour(x, y)));
  }
  return s;
}

inline Picture AsPicture(Surface surface) {
  return std::make_shared<const Surface>(std::move(surface));
}

// The 41 x 47 tile mask: white in the two corners, black elsewhere.
inline Surface TileMask() {
  Surface s(41, 47);
  for (int oy = 0; oy < 47; ++oy) {
    for (int ox = 0; ox < 41; ++ox) {
      s.SetPixelAt(ox, oy, PixelFromColour(InBodyCorner(ox, oy) ? kWhite : kBlack));
    }
  }
  return s;
}

// The 41 x 47 tile side image: black in the corners, olive sides with a teal
// outer edge and a cream diagonal, cream under the face.
inline Surface TileSide() {
  Surface s(41, 47);
  for (int oy = 0; oy < 47; ++oy) {
    for (int ox = 0; ox < 41; ++ox) {
      std::int32_t c = kOlive;
      if (InBodyCorner(ox, oy)) {
        c = kBlack;
      } else if (ox >= 4 && oy <= 42) {
        c = kCream;
      } else if (ox == 0 && oy >= 5 && oy <= 45) {
        c = kTeal;
      } else if (oy == 46 && ox >= 1 && ox <= 35) {
        c = kTeal;
      } else if (ox + oy == 46 && ox >= 1 && ox <= 3) {
        c = kCream;
      }
      s.SetPixelAt(ox, oy, PixelFromColour(c));
    }
  }
  return s;
}

// A 339 x 246 tile-set picture whose face cells hold CoordinateColour, so a
// face pixel on the board tells where in the picture it came from; the side
// image and the mask sit where every tile set keeps them.
inline Surface SyntheticTileSet() {
  Surface s = CoordinatePicture(339, 246);
  const Surface side = TileSide();
  const Surface mask = TileMask();
  BitBlt(s, kSideX, kSideY, 41, 47, side, 0, 0, SRCCOPY);
  BitBlt(s, kMaskX, kMaskY, 41, 47, mask, 0, 0, SRCCOPY);
  return s;
}

}  // namespace quarnell::testing
