#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/Stretch.h"
#include "platform/Surface.h"

namespace quarnell {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;

// The box around every pixel of one colour, and how many there are.
struct Painted {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, count = 0;
  bool operator==(const Painted&) const = default;
};

Painted FindColour(const Surface& s, std::int32_t colour) {
  Painted p;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.ColourAt(x, y) != colour) continue;
      p.left = std::min(p.left, x);
      p.top = std::min(p.top, y);
      p.right = std::max(p.right, x);
      p.bottom = std::max(p.bottom, y);
      ++p.count;
    }
  }
  return p;
}

Painted Box(int left, int top, int right, int bottom) {
  return {left, top, right, bottom, (right - left + 1) * (bottom - top + 1)};
}

void ExpectOpaque(const Surface& s) {
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(s.PixelAt(x, y) >> 24, 0xFFu) << x << "," << y;
  }
}

TEST(Colour, SystemValuesKeepRedInTheLowestByte) {
  // Green 128, pure red, pure blue, and a colour with all three channels.
  const std::vector<std::pair<std::int32_t, Pixel>> cases = {{32768, 0xFF008000u},
                                                             {0x0000FF, 0xFFFF0000u},
                                                             {0xFF0000, 0xFF0000FFu},
                                                             {0x563412, 0xFF123456u},
                                                             {0, 0xFF000000u}};
  for (const auto& [colour, pixel] : cases) {
    EXPECT_EQ(PixelFromColour(colour), pixel) << colour;
    EXPECT_EQ(ColourFromPixel(pixel), colour) << colour;
  }
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  // A surface filled with a colour value hands the same value back.
  const Surface s(2, 2, 32768);
  EXPECT_EQ(s.ColourAt(1, 1), 32768);
  EXPECT_EQ(s.PixelAt(1, 1), 0xFF008000u);
}

TEST(Surface, ResizeChangesTheSizeAndRefills) {
  Surface s(3, 2, kWhite);
  s.Resize(5, 4, 32768);
  EXPECT_EQ(s.Width(), 5);
  EXPECT_EQ(s.Height(), 4);
  EXPECT_EQ(FindColour(s, 32768), Box(0, 0, 4, 3));
  s.Resize(-3, 7);
  EXPECT_EQ(s.Width(), 0);
  EXPECT_TRUE(s.Empty());
}

TEST(BitBlt, RasterOpsActBitByBitOnTheColour) {
  struct Case {
    std::int32_t dst, src;
    RasterOp op;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {0x123456, 0x0F0F0F, SRCCOPY, 0x0F0F0F},
      {0x123456, 0x0F0F0F, SRCAND, 0x020406},
      {0x123456, 0x0F0F0F, SRCPAINT, 0x1F3F5F},
      {0x123456, 0x0F0F0F, SRCINVERT, 0x1D3B59},
      // White and black: the mask and sprite pair of tile drawing.
      {0xABCDEF, kWhite, SRCAND, 0xABCDEF},
      {0xABCDEF, kBlack, SRCAND, kBlack},
      {kBlack, 0x00FF80, SRCPAINT, 0x00FF80},
      {0xABCDEF, kBlack, SRCPAINT, 0xABCDEF},
      // XOR with itself clears, XOR with white inverts; the pixel stays opaque.
      {0xABCDEF, 0xABCDEF, SRCINVERT, kBlack},
      {0xABCDEF, kWhite, SRCINVERT, 0x543210},
      {kWhite, kWhite, SRCCOPY, kWhite},
  };
  for (const Case& c : cases) {
    Surface dst(3, 3, c.dst);
    const Surface src(3, 3, c.src);
    BitBlt(dst, 1, 1, 1, 1, src, 0, 0, c.op);
    EXPECT_EQ(dst.ColourAt(1, 1), c.expected) << std::hex << c.dst << " " << c.src;
    EXPECT_EQ(dst.ColourAt(0, 0), c.dst) << "outside the rectangle";
    EXPECT_EQ(dst.ColourAt(2, 2), c.dst) << "outside the rectangle";
    ExpectOpaque(dst);
  }
}

TEST(BitBlt, CopiesTheChosenSourceRectangle) {
  Surface src(4, 3, kBlack);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) src.SetPixelAt(x, y, PixelFromColour(10 * y + x + 1));
  }
  Surface dst(6, 6, kWhite);
  BitBlt(dst, 2, 3, 2, 2, src, 1, 1, SRCCOPY);
  EXPECT_EQ(dst.ColourAt(2, 3), 12);
  EXPECT_EQ(dst.ColourAt(3, 3), 13);
  EXPECT_EQ(dst.ColourAt(2, 4), 22);
  EXPECT_EQ(dst.ColourAt(3, 4), 23);
  EXPECT_EQ(FindColour(dst, kWhite).count, 36 - 4);
}

TEST(BitBlt, ClipsToTheDestinationOnEveryEdge) {
  // A 10 x 8 destination; a 4 x 3 white block blitted at (x, y).
  const std::vector<std::tuple<int, int, Painted>> cases = {
      {3, 2, Box(3, 2, 6, 4)},    // inside
      {-2, 2, Box(0, 2, 1, 4)},   // left edge
      {8, 2, Box(8, 2, 9, 4)},    // right edge
      {3, -1, Box(3, 0, 6, 1)},   // top edge
      {3, 6, Box(3, 6, 6, 7)},    // bottom edge
      {-3, -2, Box(0, 0, 0, 0)},  // top-left corner, one pixel left
      {9, 7, Box(9, 7, 9, 7)},    // bottom-right corner
      {-4, 2, Painted{}},         // just off the left
      {10, 2, Painted{}},         // just off the right
      {3, -3, Painted{}},         // just off the top
      {3, 8, Painted{}},          // just off the bottom
      {-70000, 2, Painted{}},     // far off
      {INT_MIN, INT_MIN, Painted{}},
      {INT_MAX, INT_MAX, Painted{}},
  };
  const Surface src(4, 3, kWhite);
  for (const auto& [x, y, expected] : cases) {
    Surface dst(10, 8, kBlack);
    BitBlt(dst, x, y, 4, 3, src, 0, 0, SRCCOPY);
    EXPECT_EQ(FindColour(dst, kWhite), expected) << x << "," << y;
  }
}

TEST(BitBlt, ReadsNothingOutsideTheSource) {
  // The source is 3 x 3 white; the rectangle asked for reaches beyond it.
  const std::vector<std::tuple<int, int, int, int, Painted>> cases = {
      {0, 0, 5, 5, Box(2, 2, 4, 4)},   // too wide and too tall
      {-1, 0, 3, 3, Box(3, 2, 4, 4)},  // starts left of the source
      {0, -2, 3, 3, Box(2, 4, 4, 4)},  // starts above the source
      {2, 2, 3, 3, Box(2, 2, 2, 2)},   // only its last pixel is inside
      {3, 0, 2, 2, Painted{}},         // wholly right of it
      {INT_MIN, INT_MIN, 3, 3, Painted{}},
  };
  const Surface src(3, 3, kWhite);
  for (const auto& [sx, sy, w, h, expected] : cases) {
    Surface dst(8, 8, 0x0000FF);
    BitBlt(dst, 2, 2, w, h, src, sx, sy, SRCCOPY);
    EXPECT_EQ(FindColour(dst, kWhite), expected) << sx << "," << sy;
    EXPECT_EQ(FindColour(dst, 0x0000FF).count, 64 - expected.count) << sx << "," << sy;
  }
}

TEST(BitBlt, EmptyOrNegativeRectanglesPaintNothing) {
  const Surface src(3, 3, kWhite);
  const Surface none;
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}, {-2, 3}, {3, -2}}) {
    Surface dst(4, 4, kBlack);
    BitBlt(dst, 0, 0, w, h, src, 0, 0, SRCCOPY);
    EXPECT_EQ(FindColour(dst, kWhite).count, 0) << w << "x" << h;
  }
  Surface dst(4, 4, kBlack);
  BitBlt(dst, 0, 0, 3, 3, none, 0, 0, SRCPAINT);
  EXPECT_EQ(FindColour(dst, kBlack).count, 16);
}

TEST(Line, IncludesBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;
  };
  const std::vector<Case> cases = {
      {3, 3, 3, 3, {{3, 3}}},                          // a point
      {1, 2, 4, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},  // across
      {4, 2, 1, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},  // back across
      {2, 5, 2, 3, {{2, 3}, {2, 4}, {2, 5}}},          // up
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},  // diagonal
      {5, 0, 3, 2, {{5, 0}, {4, 1}, {3, 2}}},          // other diagonal
      {-2, 1, 1, 1, {{0, 1}, {1, 1}}},                 // from outside on the left
      {6, 4, 8, 4, {{6, 4}, {7, 4}}},                  // out on the right
      {1, -5, 1, 0, {{1, 0}}},                         // from above
      {2, 8, 2, 9, {}},                                // wholly below
  };
  for (const Case& c : cases) {
    Surface s(8, 8, kBlack);
    s.Line(c.x1, c.y1, c.x2, c.y2, kWhite);
    std::vector<std::pair<int, int>> got;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (s.ColourAt(x, y) == kWhite) got.emplace_back(x, y);
      }
    }
    auto expected = c.pixels;
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) {
      return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    EXPECT_EQ(got, expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST(Line, AllPixelsOfASlopeAreConnected) {
  Surface s(20, 20, kBlack);
  s.Line(1, 2, 17, 9, kWhite);
  // One pixel per column of the longer axis, both ends set.
  EXPECT_EQ(FindColour(s, kWhite), (Painted{1, 2, 17, 9, 17}));
  EXPECT_EQ(s.ColourAt(1, 2), kWhite);
  EXPECT_EQ(s.ColourAt(17, 9), kWhite);
}

TEST(FillBox, IncludesBothCornersAndClips) {
  const std::vector<std::tuple<int, int, int, int, Painted>> cases = {
      {1, 2, 4, 3, Box(1, 2, 4, 3)},
      {4, 3, 1, 2, Box(1, 2, 4, 3)},  // corners given the other way round
      {5, 5, 5, 5, Box(5, 5, 5, 5)},
      {-3, -1, 2, 1, Box(0, 0, 2, 1)},
      {6, 5, 12, 9, Box(6, 5, 7, 7)},
      {-5, -5, 20, 20, Box(0, 0, 7, 7)},
      {8, 0, 9, 3, Painted{}},
      {0, -4, 3, -1, Painted{}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Box(0, 0, 7, 7)},
  };
  for (const auto& [x1, y1, x2, y2, expected] : cases) {
    Surface s(8, 8, kBlack);
    s.FillBox(x1, y1, x2, y2, kWhite);
    EXPECT_EQ(FindColour(s, kWhite), expected) << x1 << "," << y1 << " - " << x2 << "," << y2;
  }
}

TEST(DrawMode, MaskPenAndsAndCopyPenReplaces) {
  const std::int32_t ground = 0x6699CC;
  const std::int32_t pen = 0x0F0FF0;
  const std::int32_t masked = 0x0609C0;
  for (const Pen mode : {Pen::Copy, Pen::Mask}) {
    const std::int32_t expected = mode == Pen::Mask ? masked : pen;
    Surface line(6, 6, ground);
    line.DrawMode = mode;
    line.Line(1, 1, 4, 1, pen);
    line.Line(2, 3, 2, 3, pen);
    EXPECT_EQ(FindColour(line, expected).count, 5) << static_cast<int>(mode);
    EXPECT_EQ(line.ColourAt(0, 1), ground);
    EXPECT_EQ(line.ColourAt(5, 1), ground);

    Surface box(6, 6, ground);
    box.DrawMode = mode;
    box.FillBox(1, 1, 3, 2, pen);
    EXPECT_EQ(FindColour(box, expected), Box(1, 1, 3, 2)) << static_cast<int>(mode);
    ExpectOpaque(box);
  }
  // A mask pen drawn twice with the same colour changes nothing the second time.
  Surface s(3, 3, ground);
  s.DrawMode = Pen::Mask;
  s.FillBox(0, 0, 2, 2, pen);
  s.FillBox(0, 0, 2, 2, pen);
  EXPECT_EQ(FindColour(s, masked).count, 9);
}

TEST(DrawMode, BlockTransfersIgnoreIt) {
  Surface dst(2, 2, 0x123456);
  dst.DrawMode = Pen::Mask;
  const Surface src(2, 2, 0x0F0F0F);
  BitBlt(dst, 0, 0, 1, 1, src, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.ColourAt(0, 0), 0x0F0F0F);
  StretchBlt(dst, src);
  EXPECT_EQ(dst.ColourAt(1, 1), 0x0F0F0F);
}

}  // namespace
}  // namespace quarnell
