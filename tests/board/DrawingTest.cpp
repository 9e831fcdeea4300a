#include <gtest/gtest.h>

#include "board/Drawing.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

using testing::CoordinateColour;
using testing::HandBoard;

constexpr std::int32_t kBg = HandBoard::kBackground;

// The face cell of kind k in the synthetic tile set, by its fixed places.
struct FaceCell {
  int kind, x, y;
};

TEST(DrawTile, StoresTheFacePositionOfTheCellAndDrawsTheFaceThere) {
  struct Case {
    int x, y, z;
    int screenX, screenY;
  };
  // Origin (100, 60); each layer 4 right and 4 up.
  const Case cases[] = {
      {0, 0, 0, 100, 60},  {3, 2, 0, 211, 146},
      {0, 0, 1, 104, 56},  {3, 2, 5, 231, 126},  // 20 right of and 20 above (3, 2, 0)
      {9, 6, 4, 449, 302},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.x << "," << c.y << "," << c.z);
    HandBoard h;
    h.Clear(9, 6);
    h.Place(1, c.x, c.y, c.z, 10);
    DrawTile(h.b, 1);
    EXPECT_EQ(h.b.Tiles[1].ScreenX, c.screenX);
    EXPECT_EQ(h.b.Tiles[1].ScreenY, c.screenY);
    // Kind 10 is the cell at (37, 43).
    EXPECT_EQ(h.At(c.screenX, c.screenY), CoordinateColour(37, 43));
    EXPECT_EQ(h.At(c.screenX + 36, c.screenY + 42), CoordinateColour(73, 85));
  }
}

TEST(DrawTile, PositionsStaySigned16BitLeftAndAboveTheBoard) {
  HandBoard h;
  h.Clear(13, 7, -109, -20);
  h.Place(1, 0, 0, 0);
  h.Place(2, 3, 0, 0, 1);
  DrawTile(h.b, 1);
  DrawTile(h.b, 2);
  EXPECT_EQ(h.b.Tiles[1].ScreenX, -109);
  EXPECT_EQ(h.b.Tiles[1].ScreenY, -20);
  // Tile 2's face starts at x = 2, y = -20: its row 20 shows at y = 0.
  EXPECT_EQ(h.At(2, 0), CoordinateColour(37, 20));
}

TEST(DrawTile, TakesEachKindFromItsCellOfTheTileSet) {
  const FaceCell cells[] = {
      {0, 0, 0}, {8, 296, 0}, {9, 0, 43}, {17, 296, 43}, {26, 296, 86}, {42, 222, 172},
  };
  for (const FaceCell& f : cells) {
    SCOPED_TRACE(f.kind);
    HandBoard h;
    h.Clear(0, 0);
    h.Place(1, 0, 0, 0, f.kind);
    DrawTile(h.b, 1);
    for (int dy = 0; dy < 43; ++dy) {
      for (int dx = 0; dx < 37; ++dx) {
        ASSERT_EQ(h.At(100 + dx, 60 + dy), CoordinateColour(f.x + dx, f.y + dy)) << dx << "," << dy;
      }
    }
  }
}

TEST(DrawTile, BodyStartsFourLeftOfTheFaceAndShowsTheBoardInItsCutCorners) {
  HandBoard h;
  h.Clear(0, 0);
  h.Place(1, 0, 0, 0, 0);
  DrawNewBoard(h.b);
  constexpr std::int32_t kFace = -1;  // the face shows: checked apart
  struct Case {
    int ox, oy;  // offset from the body's top-left corner at (96, 60)
    std::int32_t colour;
  };
  const Case cases[] = {
      {-1, 20, kBg},             // left of the body
      {0, 20, testing::kTeal},   // outer column of the left side
      {3, 20, testing::kOlive},  // inner column of the left side
      {0, 0, kBg},
      {3, 0, kBg},
      {0, 3, kBg},               // top-left corner triangle
      {0, 4, testing::kOlive},   // first side pixel below the triangle
      {4, 0, kFace},             // the face's top-left pixel, at the origin
      {10, 46, testing::kTeal},  // bottom row of the bottom side
      {10, 47, kBg},             // below the body
      {40, 43, kBg},
      {40, 46, kBg},
      {37, 46, kBg},              // bottom-right corner triangle
      {39, 43, testing::kOlive},  // just inside that triangle
      {41, 20, kBg},              // right of the body
      {3, 43, testing::kCream},
      {1, 45, testing::kCream},  // the light diagonal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.ox << "," << c.oy);
    const std::int32_t want = c.colour == kFace ? CoordinateColour(c.ox - 4, c.oy) : c.colour;
    EXPECT_EQ(h.At(96 + c.ox, 60 + c.oy), want);
  }
}

TEST(DrawNewBoard, EachFaceCoversTheSideOfTheTileToItsRightAndAboveIt) {
  HandBoard h;
  h.Clear(2, 1);
  h.Place(1, 0, 0, 0, 0);  // faces of kinds 0, 1, 2 in the top row
  h.Place(2, 1, 0, 0, 1);
  h.Place(3, 2, 0, 0, 2);
  h.Place(4, 0, 1, 0, 9);  // below tile 1
  DrawNewBoard(h.b);
  // Tile 2's left side, columns 133..136, shows the last columns of tile 1's face.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(h.At(133 + k, 80), CoordinateColour(33 + k, 20));
  // Tile 3's left side under tile 2's face.
  EXPECT_EQ(h.At(170, 80), CoordinateColour(37 + 33, 20));
  // Only the leftmost tile of the row shows its left side.
  EXPECT_EQ(h.At(96, 80), testing::kTeal);
  // Tile 1's bottom side, rows 103..106, is under the face of tile 4.
  EXPECT_EQ(h.At(110, 106), CoordinateColour(10, 43 + 3));
  // Tile 2 has nothing below: its bottom side shows.
  EXPECT_EQ(h.At(147, 106), testing::kTeal);
}

TEST(DrawNewBoard, HigherLayersAreDrawnOverLowerOnesWithTheirShadows) {
  HandBoard h;
  h.Clear(1, 0);
  h.Place(1, 1, 0, 0, 0);
  h.Place(2, 0, 0, 1, 1);  // raised, in the column left of tile 1
  h.Place(3, 0, 0, 0, 2);  // beneath tile 2
  DrawNewBoard(h.b);
  // Tile 2's face (104..140) reaches 4 columns into tile 1's face (137..).
  EXPECT_EQ(h.At(138, 70), CoordinateColour(37 + 34, 14));
  // Right of it, tile 2's shadow darkens tile 1's face.
  EXPECT_EQ(h.At(142, 70), CoordinateColour(5, 10) & kButtonFace);
}

// Three passes after the origin has moved from (100, 60) to (150, 90), with
// tile 2 off the board.
TEST(WholeBoardPasses, DifferInWhichTilesTheyFindAndWhichPositionsTheyRecompute) {
  struct Case {
    const char* name;
    void (*pass)(Board&);
    int tile1X;       // where tile 1 is drawn
    bool tile2Drawn;  // drawn at its new place
    int tile2X;       // its stored position afterwards
  };
  const Case cases[] = {
      {"DrawNewBoard", DrawNewBoard, 150, true, 187},
      {"RedrawBoard", RedrawBoard, 100, false, 137},
      {"RepositionBoard", RepositionBoard, 150, false, 187},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandBoard h;
    h.Clear(1, 0);
    h.Place(1, 0, 0, 0, 0);
    h.Place(2, 1, 0, 0, 1);
    DrawNewBoard(h.b);
    h.b.GridAt(1, 0, 0) = kNoTile;
    h.b.TilesLeft = 1;
    h.b.OriginX = 150;
    h.b.OriginY = 90;
    h.window.tilesCaption.clear();
    c.pass(h.b);

    EXPECT_EQ(h.b.Tiles[1].ScreenX, c.tile1X);
    EXPECT_EQ(h.At(c.tile1X + 10, c.tile1X == 150 ? 100 : 70), CoordinateColour(10, 10));
    EXPECT_EQ(h.b.Tiles[2].ScreenX, c.tile2X);
    EXPECT_EQ(h.b.Tiles[2].ScreenY, c.tile2X == 187 ? 90 : 60);
    EXPECT_EQ(h.At(197, 100) == CoordinateColour(47, 10), c.tile2Drawn);
    // The background was painted first: the old place of tile 2 is bare.
    if (c.tile1X == 150) {
      EXPECT_EQ(h.At(147, 70), kBg);
    }
    // Each pass ends with the recount, which writes the counters.
    EXPECT_EQ(h.window.tilesCaption, "1");
  }
}

}  // namespace
}  // namespace quarnell
