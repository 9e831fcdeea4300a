#include <gtest/gtest.h>

#include <vector>

#include "board/Drawing.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

using testing::CoordinateColour;
using testing::HandBoard;

std::vector<Pixel> Pixels(const Surface& s) {
  return std::vector<Pixel>(s.Bits(), s.Bits() + s.Width() * s.Height());
}

// The colour of face pixel (dx, dy) of tile t as drawn plainly, and inverted.
std::int32_t Plain(const Board& b, TileNumber t, int dx, int dy) {
  const int k = b.Tiles[t].Face;
  return CoordinateColour((k % 9) * 37 + dx, (k / 9) * 43 + dy);
}
std::int32_t Inverted(const Board& b, TileNumber t, int dx, int dy) {
  return Plain(b, t, dx, dy) ^ 0xFFFFFF;
}
std::int32_t OnBoard(HandBoard& h, TileNumber t, int dx, int dy) {
  return h.At(h.b.Tiles[t].ScreenX + dx, h.b.Tiles[t].ScreenY + dy);
}

TEST(HighlightTile, ShowsTheFaceInvertedOnWhiteAndNothingElse) {
  HandBoard h;
  // Kind 5's cell starts at (185, 0): one white and one black face pixel.
  h.window.tileSet.SetPixelAt(186, 1, PixelFromColour(testing::kWhite));
  h.window.tileSet.SetPixelAt(187, 2, PixelFromColour(testing::kBlack));
  h.Clear(0, 0);
  h.Place(1, 0, 0, 0, 5);
  DrawNewBoard(h.b);
  Surface before = h.Image();
  // A shadow may have left mask pen behind; the white box must still be white.
  h.Image().DrawMode = Pen::Mask;

  HighlightTile(h.b, 1);

  EXPECT_EQ(h.At(101, 61), testing::kBlack);
  EXPECT_EQ(h.At(102, 62), testing::kWhite);
  EXPECT_EQ(h.At(110, 70), 0xFFFFFF ^ CoordinateColour(195, 10));
  EXPECT_EQ(h.Image().DrawMode, Pen::Copy);
  // Only the 37 x 43 face changed; sides and background are untouched.
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      const bool inFace = x >= 100 && x <= 136 && y >= 60 && y <= 102;
      if (!inFace) {
        ASSERT_EQ(h.Image().PixelAt(x, y), before.PixelAt(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(HighlightTile, BothTilesOfAHintStayInvertedUntilOneUnhighlightClearsThem) {
  HandBoard h;
  h.Clear(3, 0);
  h.Place(1, 0, 0, 0, 0);
  h.Place(2, 3, 0, 0, 1);
  DrawNewBoard(h.b);
  const std::vector<Pixel> dealt = Pixels(h.Image());

  HighlightTile(h.b, 1);
  HighlightTile(h.b, 2);
  EXPECT_EQ(OnBoard(h, 1, 10, 10), Inverted(h.b, 1, 10, 10));
  EXPECT_EQ(OnBoard(h, 2, 10, 10), Inverted(h.b, 2, 10, 10));

  UnhighlightTile(h.b, 2);
  EXPECT_EQ(Pixels(h.Image()), dealt);
}

// Tiles 1 and 2 on layer 0, tile 4 on layer 1 (on tile 3), none overlapping.
TEST(HighlightTile, ASecondHighlightOnALowerLayerDrawsTheFirstAgainPlainly) {
  struct Case {
    TileNumber first, second;
    bool firstStaysInverted;
  };
  const Case cases[] = {
      {4, 1, false},  // first higher: drawn again by the second's pass
      {1, 4, true},   // first lower
      {1, 2, true},   // same layer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second);
    HandBoard h;
    h.Clear(6, 0);
    h.Place(1, 0, 0, 0, 0);
    h.Place(2, 6, 0, 0, 2);
    h.Place(3, 3, 0, 0, 3);
    h.Place(4, 3, 0, 1, 4);
    DrawNewBoard(h.b);

    HighlightTile(h.b, c.first);
    HighlightTile(h.b, c.second);

    EXPECT_EQ(OnBoard(h, c.second, 20, 20), Inverted(h.b, c.second, 20, 20));
    const std::int32_t firstWant =
        c.firstStaysInverted ? Inverted(h.b, c.first, 20, 20) : Plain(h.b, c.first, 20, 20);
    EXPECT_EQ(OnBoard(h, c.first, 20, 20), firstWant);
  }
}

// Tile 2 stands on tile 1 in column 0 and its face reaches 4 columns into the
// face of tile 3 in column 1, on layer 0.
TEST(HighlightTile, RedrawsOnlyTheLayersAboveOverTheHighlightedFace) {
  struct Case {
    TileNumber highlighted;
    bool upperInverted, lowerInverted;
  };
  const Case cases[] = {
      {3, false, true},  // the raised tile comes back on top, plainly
      {2, true, false},  // on the top layer: nothing is drawn again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlighted);
    HandBoard h;
    h.Clear(1, 0);
    h.Place(1, 0, 0, 0, 0);
    h.Place(2, 0, 0, 1, 1);
    h.Place(3, 1, 0, 0, 2);
    DrawNewBoard(h.b);

    HighlightTile(h.b, c.highlighted);

    // (138, 70) lies in both faces and shows tile 2's; (150, 70) only tile 3's.
    EXPECT_EQ(h.At(138, 70), c.upperInverted ? Inverted(h.b, 2, 34, 14) : Plain(h.b, 2, 34, 14));
    EXPECT_EQ(h.At(150, 70), c.lowerInverted ? Inverted(h.b, 3, 13, 10) : Plain(h.b, 3, 13, 10));
  }
}

}  // namespace
}  // namespace quarnell
