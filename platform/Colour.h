#pragma once

#include <cstdint>

namespace quarnell {

// A pixel of a surface: 0xFFRRGGBB, the layout of QImage::Format_RGB32, so the
// window can show a surface's bits without converting them.
using Pixel = std::uint32_t;
inline constexpr Pixel kOpaque = 0xFF000000u;

// The system's colour value: red in the lowest byte, then green, then blue
// (32768 is green 128). Every conversion between the two goes through here.
constexpr Pixel PixelFromColour(std::int32_t colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  const std::uint32_t r = c & 0xFFu;
  const std::uint32_t g = (c >> 8) & 0xFFu;
  const std::uint32_t b = (c >> 16) & 0xFFu;
  return kOpaque | (r << 16) | (g << 8) | b;
}

constexpr std::int32_t ColourFromPixel(Pixel p) {
  const std::uint32_t r = (p >> 16) & 0xFFu;
  const std::uint32_t g = (p >> 8) & 0xFFu;
  const std::uint32_t b = p & 0xFFu;
  return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

constexpr std::int32_t RGB(int r, int g, int b) {
  return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr std::int32_t kBoardGreen = RGB(0, 128, 0);

// Fixed rather than the desktop's: shadows are an AND with this colour, so a light theme's would
// hide them and a dark theme's would make them black.
inline constexpr std::int32_t kButtonFace = RGB(192, 192, 192);

}  // namespace quarnell
