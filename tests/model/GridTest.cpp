#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "board/DealSolvable.h"
#include "board/Rules.h"
#include "model/Grid.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

using testing::TestBoard;

TEST(FindTileAt, FindsTilesByTheirRecords) {
  TestBoard t("Default");
  const Board& b = t.board;
  const std::vector<std::tuple<int, int, int, TileNumber>> cases = {
      {2, 0, 0, 1},   {5, 4, 4, 144},   {7, 6, 0, 58},  {0, 0, 0, -1},  {4, 3, 5, -1},
      {-1, 0, 0, -1}, {2, -256, 0, -1}, {2, 0, -1, -1}, {5, 4, 11, -1}, {258, 0, 0, -1},
  };
  for (const auto& [x, y, z, tile] : cases) {
    EXPECT_EQ(FindTileAt(b, x, y, z), tile) << x << "," << y << "," << z;
  }
}

TEST(FindTileAt, IgnoresGridAndReturnsTheLowestNumber) {
  TestBoard t("Default");
  Board& b = t.board;
  b.Grid.fill(kNoTile);  // every tile off the board
  EXPECT_EQ(FindTileAt(b, 5, 4, 4), 144);
  b.Tiles[100] = b.Tiles[144];  // two records in one cell
  EXPECT_EQ(FindTileAt(b, 5, 4, 4), 100);
}

TEST(BuildGrid, FillsTheBoxOnEveryLayerAndSetsTopLayer) {
  TestBoard t;
  Board& b = t.board;
  b.Grid.fill(55);  // left over from somewhere
  t.Place("Default");
  EXPECT_EQ(b.TopLayer, 4);
  EXPECT_EQ(b.GridAt(4, 3, 4), 141);
  EXPECT_EQ(b.GridAt(4, 3, 5), kNoTile);
  int tiles = 0;
  for (int z = 0; z < kGridLayers; ++z) {
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        const TileNumber c = b.GridAt(x, y, z);
        if (x > b.MaxX || y > b.MaxY) {
          EXPECT_EQ(c, 55) << "outside the box " << x << "," << y << "," << z;
        } else if (c != kNoTile) {
          ++tiles;
          EXPECT_EQ(FindTileAt(b, x, y, z), c);
        } else {
          EXPECT_EQ(FindTileAt(b, x, y, z), kNoTile);
        }
      }
    }
  }
  EXPECT_EQ(tiles, kTileCount);
  for (int i = 1; i <= kTileCount; ++i) EXPECT_EQ(b.CellOf(static_cast<TileNumber>(i)), i);
}

TEST(CalcBoardOrigin, CentresTheLayerZeroFacesWithFloors) {
  const std::vector<std::tuple<std::string, int, int, int, int>> cases = {
      {"Default", 469, 309, 49, 4},    // 49.5 and 4
      {"Classic", 301, 344, -109, 0},  // -108.5 goes down, not towards zero
      {"Classic", 0, 0, -259, -172},     {"Classic", 519, 345, 0, 0},  // 0.5 both ways
      {"Block", 297, 259, 0, 0},         {"Block", 295, 257, -1, -1},  // -0.5 both ways
      {"Default", 2000, 1000, 815, 349},
  };
  for (const auto& [name, w, h, ox, oy] : cases) {
    TestBoard t(name);
    t.window.ResizeBoard(w, h);
    CalcBoardOrigin(t.board);
    EXPECT_EQ(t.board.OriginX, ox) << name << " " << w << "x" << h;
    EXPECT_EQ(t.board.OriginY, oy) << name << " " << w << "x" << h;
  }
}

TEST(CalcBoardOrigin, TakesTheBoxFromAllRecordsNotFromGrid) {
  TestBoard t("Classic");
  Board& b = t.board;
  const auto originX = b.OriginX, originY = b.OriginY;
  // Take off every tile, the top layer first: nothing of the box moves.
  for (int i = kTileCount; i >= 1; --i) b.CellOf(static_cast<TileNumber>(i)) = kNoTile;
  CalcBoardOrigin(b);
  EXPECT_EQ(b.MaxX, 13);
  EXPECT_EQ(b.MaxY, 7);
  EXPECT_EQ(b.TopLayer, 3);
  EXPECT_EQ(b.OriginX, originX);
  EXPECT_EQ(b.OriginY, originY);
}

// Takes the first free matching pair off the board; false when there is none.
bool TakeOffPair(Board& b) {
  UpdateFreeTiles(b);
  for (int i = 1; i <= b.FreeCount; ++i) {
    for (int j = i + 1; j <= b.FreeCount; ++j) {
      if (!TilesMatch(b, b.FreeTiles[i], b.FreeTiles[j])) continue;
      b.CellOf(b.FreeTiles[i]) = kNoTile;
      b.CellOf(b.FreeTiles[j]) = kNoTile;
      return true;
    }
  }
  return false;
}

TEST(BuildGrid, ASmallerLayoutAfterALargerOneLeavesStaleCellsNothingReads) {
  // A game of "Classic" with a few pairs off, then "Block".
  TestBoard t("Classic");
  Board& b = t.board;
  b.Rnd.Seed(5);
  ASSERT_TRUE(DealSolvable(b));
  for (int p = 0; p < 6; ++p) ASSERT_TRUE(TakeOffPair(b));
  const auto classicGrid = b.Grid;
  t.Place("Block");

  TestBoard fresh("Block");
  // Outside the new box every cell keeps what "Classic" left, tile numbers
  // included; inside it every cell is rebuilt.
  int staleTiles = 0;
  for (int z = 0; z < kGridLayers; ++z) {
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        const int i = GridIndex(x, y, z);
        if (x > b.MaxX || y > b.MaxY) {
          EXPECT_EQ(b.Grid[i], classicGrid[i]);
          staleTiles += b.Grid[i] != kNoTile;
        } else {
          EXPECT_EQ(b.Grid[i], fresh.board.Grid[i]) << x << "," << y << "," << z;
        }
      }
    }
  }
  ASSERT_GT(staleTiles, 0);

  // The same seed deals the same faces, and the rules see the same board.
  b.Rnd.Seed(9);
  fresh.board.Rnd.Seed(9);
  ASSERT_EQ(DealSolvable(b), DealSolvable(fresh.board));
  for (int i = 1; i <= kTileCount; ++i) EXPECT_EQ(b.Tiles[i].Face, fresh.board.Tiles[i].Face);
  for (int pairs = 0;; ++pairs) {
    UpdateFreeTiles(b);
    UpdateFreeTiles(fresh.board);
    ASSERT_EQ(b.FreeCount, fresh.board.FreeCount) << "after " << pairs << " pairs";
    for (int i = 1; i <= b.FreeCount + 1; ++i) EXPECT_EQ(b.FreeTiles[i], fresh.board.FreeTiles[i]);
    EXPECT_EQ(b.MatchCount, fresh.board.MatchCount);
    const bool more = TakeOffPair(b);
    ASSERT_EQ(TakeOffPair(fresh.board), more);
    if (!more) break;
  }
}

}  // namespace
}  // namespace quarnell
