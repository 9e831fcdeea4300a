/*
 * Compares the shadow of a raised tile pixel by pixel with a table of four pieces, and checks the
 * neighbour tests for single cells. ShadowBoard puts tile 1 at a fixed place on a plain ground,
 * DrawTileShadow paints, and PiecesAt tells which pieces cover a pixel. The neighbours one layer
 * down, and some on the tile's own layer, decide which pieces appear. The shadow is painted with a
 * mask pen, so overlapping pieces or a second painting do not darken it further.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Shadow.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

using testing::HandBoard;

constexpr std::int32_t kGround = RGB(0x5A, 0xF3, 0x9C);
// Per channel, 0x5A, 0xF3 and 0x9C masked with 0xC0 give 0x40, 0xC0 and 0x80. Masking the result
// again changes nothing.
constexpr std::int32_t kShaded = RGB(0x40, 0xC0, 0x80);  // ground AND button face
constexpr int kSx = 200, kSy = 150;                      // the tile's face position

// One bit per piece, so that a set of pieces is a plain OR and a pixel can belong to several.
enum Piece : unsigned { A1 = 1, A2 = 2, B = 4, C = 8 };

// The pixels of each piece, relative to the face position.
unsigned PiecesAt(int dx, int dy) {
  unsigned p = 0;
  // A1 is a small staircase at the upper right: column 37 covers rows 1..3, column 38 rows 2..3
  // and column 39 only row 3.
  if ((dx == 37 && dy >= 1 && dy <= 3) || (dx == 38 && dy >= 2 && dy <= 3) ||
      (dx == 39 && dy == 3)) {
    p |= A1;
  }
  // A2 ends at row 46 and B goes on from row 47 in the same columns, so together they form one
  // unbroken band.
  if (dx >= 33 && dx <= 39 && dy >= 4 && dy <= 46) p |= A2;
  if (dx >= 33 && dx <= 39 && dy >= 47 && dy <= 49) p |= B;
  // C is the band below the tile, its left end cut back by one pixel per row: it starts at -3, -2
  // and -1. It runs up to column 33, where B begins, so pixel (33, 47) belongs to both and yields
  // B | C.
  if (dx <= 33 && ((dy == 47 && dx >= -3) || (dy == 48 && dx >= -2) || (dy == 49 && dx >= -1))) {
    p |= C;
  }
  return p;
}

struct Cell {
  int x, y, z;
};

// Tile 1 in cell `tile` with its face at (kSx, kSy), the other cells occupied,
// on a plain ground; nothing but the shadow is drawn.
struct ShadowBoard {
  ShadowBoard(Cell tile, std::vector<Cell> others, int maxX = 5, int maxY = 5) {
    // Large enough for the whole shadow, which spans x 197..239 and y 151..199, with plain ground
    // around it to reveal stray pixels.
    h.Image().Resize(400, 300, kGround);
    h.Clear(maxX, maxY);
    h.Place(1, tile.x, tile.y, tile.z);
    // The neighbours take numbers from 2 upwards, because tile 1 is the one whose shadow is drawn.
    TileNumber t = 2;
    for (const Cell& c : others) h.Place(t++, c.x, c.y, c.z);
    h.b.Tiles[1].ScreenX = kSx;
    h.b.Tiles[1].ScreenY = kSy;
  }
  HandBoard h;
};

TEST(DrawTileShadow, PaintsThePiecesTheNeighboursDecidePixelForPixelUnderMaskPen) {
  struct Case {
    const char* name;
    Cell tile;
    std::vector<Cell> others;
    unsigned pieces;
  };
  // For a tile at (2, 2, 1) the cell (3, 1, 0) decides A1, (3, 2, 0) decides A2, (3, 3, 0) decides
  // B and (2, 3, 0) decides C. An occupied cell on the tile's own layer can suppress a piece. Only
  // the layer directly beneath counts: for (2, 2, 2) that is (3, 2, 1), so a tile at (3, 2, 0)
  // gives no A2.
  const Case cases[] = {
      {"right neighbour on its own layer: no right band",
       {2, 2, 1},
       {{3, 2, 1}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {2, 3, 0}},
       B | C},
      {"tile up-right beneath, none right beneath: A1 only", {2, 2, 1}, {{3, 1, 0}}, A1},
      {"tiles right and down-right beneath: A2 and B as one band",
       {2, 2, 1},
       {{3, 2, 0}, {3, 3, 0}},
       A2 | B},
      {"layer 2 beside a stack of height 1: no A2",
       {2, 2, 2},
       {{2, 2, 0}, {2, 2, 1}, {3, 2, 0}},
       0},
      {"last column: right band on the background, never B", {5, 2, 1}, {{5, 3, 0}}, A1 | A2 | C},
      // Unguarded, the row above row 0 would be read as the empty cell (3, 20, 0).
      {"row 0 with its right side open: A1 always", {2, 0, 2}, {{2, 0, 0}, {2, 0, 1}}, A1},
      {"last row: no bottom band", {2, 5, 1}, {{3, 4, 0}, {3, 5, 0}}, A1 | A2},
      {"down-right cell of its own layer occupied: no B",
       {2, 2, 1},
       {{3, 2, 0}, {3, 3, 0}, {3, 3, 1}, {2, 3, 0}},
       A2 | C},
      {"tile below beneath: C", {2, 2, 1}, {{2, 3, 0}}, C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShadowBoard s(c.tile, c.others);
    // Left over from an earlier, deeper layout just outside the box: an
    // unguarded test of the last row would see it as a tile to shade.
    s.h.b.GridAt(2, 6, 0) = 99;
    DrawTileShadow(s.h.b, 1);

    // The mode is left set after drawing, so a caller that paints next must choose its own.
    EXPECT_EQ(s.h.Image().DrawMode, Pen::Mask);
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 400; ++x) {
        // One piece from the case's set is enough to shade the pixel, however many others cover
        // it. All remaining pixels must be untouched ground.
        const bool shaded = (PiecesAt(x - kSx, y - kSy) & c.pieces) != 0;
        ASSERT_EQ(s.h.At(x, y), shaded ? kShaded : kGround) << x << "," << y;
      }
    }
  }
}

TEST(DrawTileShadow, ATileOnLayerZeroPaintsNothingAndKeepsTheDrawMode) {
  ShadowBoard s({2, 2, 0}, {{3, 1, 0}, {2, 3, 0}, {3, 3, 0}});
  // Set to something other than Mask, so that even a change of mode without any painting is
  // noticed.
  s.h.Image().DrawMode = Pen::Copy;
  DrawTileShadow(s.h.b, 1);
  EXPECT_EQ(s.h.Image().DrawMode, Pen::Copy);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) ASSERT_EQ(s.h.At(x, y), kGround) << x << "," << y;
  }
}

TEST(DrawTileShadow, PaintingItTwiceChangesNothingMore) {
  ShadowBoard s({2, 2, 1}, {{3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {2, 3, 0}});
  DrawTileShadow(s.h.b, 1);
  // A copy of the picture, since the second call paints on the original.
  const Surface once = s.h.Image();
  // One point from each of A1, A2, B and C. Without these checks the test would also pass if
  // nothing had been painted at all.
  ASSERT_EQ(once.ColourAt(kSx + 39, kSy + 3), kShaded);  // all four pieces painted
  ASSERT_EQ(once.ColourAt(kSx + 36, kSy + 20), kShaded);
  ASSERT_EQ(once.ColourAt(kSx + 39, kSy + 49), kShaded);
  ASSERT_EQ(once.ColourAt(kSx - 3, kSy + 47), kShaded);
  DrawTileShadow(s.h.b, 1);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      ASSERT_EQ(s.h.Image().PixelAt(x, y), once.PixelAt(x, y)) << x << "," << y;
    }
  }
}

// Box 0..4 x 0..4, every cell inside and outside it empty unless named, so a
// test that reads past its guard answers True.
TEST(ShadowNeighbourTests, AnswerForTheirCellAndFalseAtTheirGuards) {
  using Test = bool (*)(const Board&, TileNumber);
  struct Case {
    const char* name;
    Test test;
    Cell tile;
    // Needed because an empty Cell means (0, 0, 0), which is a real cell and cannot stand for
    // "none".
    bool occupy;
    Cell occupied;
    bool want;
  };
  // The cell asked about follows from the name: for (1, 1, 1), LowerUpRight looks at (2, 0, 0),
  // one column right, one row up and one layer down. At the edge of the box, or on layer 0 for the
  // Lower tests, the answer is false, the same as for an occupied cell. The caller therefore
  // cannot tell an edge from a neighbour.
  const Case cases[] = {
      {"LowerUpRight empty", IsLowerUpRightEmpty, {1, 1, 1}, false, {}, true},
      {"LowerUpRight occupied", IsLowerUpRightEmpty, {1, 1, 1}, true, {2, 0, 0}, false},
      {"LowerUpRight last column", IsLowerUpRightEmpty, {4, 1, 1}, false, {}, false},
      {"LowerUpRight row 0", IsLowerUpRightEmpty, {1, 0, 2}, false, {}, false},
      {"LowerUpRight layer 0", IsLowerUpRightEmpty, {1, 1, 0}, false, {}, false},
      {"LowerRight empty", IsLowerRightEmpty, {1, 1, 1}, false, {}, true},
      {"LowerRight occupied", IsLowerRightEmpty, {1, 1, 1}, true, {2, 1, 0}, false},
      {"LowerRight last column", IsLowerRightEmpty, {4, 1, 1}, false, {}, false},
      {"LowerRight layer 0", IsLowerRightEmpty, {1, 1, 0}, false, {}, false},
      {"Down empty", IsDownEmpty, {1, 1, 0}, false, {}, true},
      {"Down occupied", IsDownEmpty, {1, 1, 0}, true, {1, 2, 0}, false},
      {"Down last row", IsDownEmpty, {1, 4, 0}, false, {}, false},
      {"LowerDown empty", IsLowerDownEmpty, {1, 1, 1}, false, {}, true},
      {"LowerDown occupied", IsLowerDownEmpty, {1, 1, 1}, true, {1, 2, 0}, false},
      {"LowerDown last row", IsLowerDownEmpty, {1, 4, 1}, false, {}, false},
      {"LowerDown layer 0", IsLowerDownEmpty, {1, 1, 0}, false, {}, false},
      {"DownRight empty", IsDownRightEmpty, {1, 1, 0}, false, {}, true},
      {"DownRight occupied", IsDownRightEmpty, {1, 1, 0}, true, {2, 2, 0}, false},
      {"DownRight last column", IsDownRightEmpty, {4, 1, 0}, false, {}, false},
      {"DownRight last row", IsDownRightEmpty, {1, 4, 0}, false, {}, false},
      {"LowerDownRight empty", IsLowerDownRightEmpty, {1, 1, 1}, false, {}, true},
      {"LowerDownRight occupied", IsLowerDownRightEmpty, {1, 1, 1}, true, {2, 2, 0}, false},
      {"LowerDownRight last column", IsLowerDownRightEmpty, {4, 1, 1}, false, {}, false},
      {"LowerDownRight last row", IsLowerDownRightEmpty, {1, 4, 1}, false, {}, false},
      {"LowerDownRight layer 0", IsLowerDownRightEmpty, {1, 1, 0}, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each case, so that no neighbour from the previous one remains.
    HandBoard h;
    h.Clear(4, 4);
    h.Place(1, c.tile.x, c.tile.y, c.tile.z);
    if (c.occupy) h.Place(2, c.occupied.x, c.occupied.y, c.occupied.z);
    EXPECT_EQ(c.test(h.b, 1), c.want);
  }
}

}  // namespace
}  // namespace quarnell
