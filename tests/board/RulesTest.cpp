/*
 * Checks which tiles count as free, which faces match, how the free list and its counters are
 * filled, and which tile a point hits. Most tests put a few tiles of the "Block" layout on an
 * otherwise empty box and name them by cell. UpdateFreeTiles has to run before TileAtPoint,
 * because the hit test works from the list it leaves. That list starts at index 1 and is closed by
 * kNoTile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Rules.h"
#include "model/Grid.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

using testing::TestBoard;

struct Cell {
  int x, y, z;
};

// "Block" (columns 0..7, rows 0..5, layers 0..2) with only the given cells on
// the board. Every cell outside the box holds a stale tile number, so a rule
// that looks beyond the box edges sees a neighbour there.
struct Scene : TestBoard {
  static constexpr TileNumber kStale = 33;

  explicit Scene(const std::vector<Cell>& on = {}) : TestBoard("Block") {
    // The whole grid is made stale first and only the box is cleared afterwards, on all its
    // layers. In the other order the stale numbers would cover the box as well.
    board.Grid.fill(kStale);
    for (int z = 0; z < kGridLayers; ++z) {
      for (int y = 0; y <= board.MaxY; ++y) {
        for (int x = 0; x <= board.MaxX; ++x) board.GridAt(x, y, z) = kNoTile;
      }
    }
    // Tile finds the number through the tiles' records and not through the grid, which is empty at
    // this point. That is also why it can name a tile that is off the board.
    for (const Cell& c : on) board.GridAt(c.x, c.y, c.z) = Tile(c);
  }

  TileNumber Tile(const Cell& c) const {
    const TileNumber t = FindTileAt(board, c.x, c.y, c.z);
    // A cell that the layout does not have is reported with its coordinates, so that a mistake in
    // a table is not taken for a broken rule.
    EXPECT_NE(t, kNoTile) << c.x << "," << c.y << "," << c.z;
    return t;
  }

  std::vector<TileNumber> Free() {
    UpdateFreeTiles(board);
    // Entry 0 is not part of the list. With FreeCount 2 the range covers entries 1 and 2, and with
    // 0 it is empty.
    return {board.FreeTiles.begin() + 1, board.FreeTiles.begin() + 1 + board.FreeCount};
  }
};

std::vector<TileNumber> TilesOf(const Scene& s, const std::vector<Cell>& cells) {
  std::vector<TileNumber> v;
  for (const Cell& c : cells) v.push_back(s.Tile(c));
  // Free() is not sorted before the comparison, so the tests also demand that UpdateFreeTiles
  // lists tiles by rising number.
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FreeRule, NeedsAnOpenSideAndNothingAbove) {
  struct Case {
    std::string what;
    std::vector<Cell> on, free;
  };
  // A tile needs just one open side. In the row of columns 2, 3 and 4, tile 2 is open to the left
  // and tile 4 to the right, while tile 3 has a neighbour on each side and drops out. A tile above
  // blocks even when both sides are open.
  const std::vector<Case> cases = {
      {"column 0 with a right neighbour", {{0, 2, 0}, {1, 2, 0}}, {{0, 2, 0}, {1, 2, 0}}},
      {"column MaxX with a left neighbour", {{6, 2, 0}, {7, 2, 0}}, {{6, 2, 0}, {7, 2, 0}}},
      {"a row of two in the middle", {{3, 4, 0}, {4, 4, 0}}, {{3, 4, 0}, {4, 4, 0}}},
      {"blocked on both sides", {{2, 1, 0}, {3, 1, 0}, {4, 1, 0}}, {{2, 1, 0}, {4, 1, 0}}},
      {"a full row",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}},
       {{0, 0, 0}, {7, 0, 0}}},
      {"covered, sides empty", {{3, 3, 0}, {3, 3, 1}}, {{3, 3, 1}}},
      {"covered on two layers", {{5, 3, 0}, {5, 3, 1}, {5, 3, 2}}, {{5, 3, 2}}},
      {"rows above and below do not count",
       {{3, 2, 0}, {3, 1, 0}, {3, 3, 0}},
       {{3, 1, 0}, {3, 2, 0}, {3, 3, 0}}},
      {"tiles beside it on another layer do not count",
       {{2, 2, 0}, {3, 2, 0}, {4, 2, 0}, {3, 2, 1}},
       {{2, 2, 0}, {4, 2, 0}, {3, 2, 1}}},
      {"the top layer blocked at both sides",
       {{2, 5, 0}, {3, 5, 0}, {4, 5, 0}, {2, 5, 1}, {3, 5, 1}, {4, 5, 1}},
       {{2, 5, 1}, {4, 5, 1}}},
      {"nothing on the board", {}, {}},
  };
  for (const Case& c : cases) {
    Scene s(c.on);
    EXPECT_EQ(s.Free(), TilesOf(s, c.free)) << c.what;
  }
}

TEST(FreeRule, ATakenOffTileIsNeverListed) {
  // The tile at (3, 3, 0) is off: its record still names its cell, and
  // every cell around it is empty.
  Scene s({{0, 0, 0}, {7, 5, 0}});
  const TileNumber off = s.Tile({3, 3, 0});
  // The three partial rules below all say yes for this tile, so IsFree must also check that its
  // cell really holds it. Without that, UpdateFreeTiles would list tiles already removed.
  EXPECT_FALSE(IsFree(s.board, off));
  EXPECT_TRUE(IsUncovered(s.board, off));
  EXPECT_TRUE(IsLeftOpen(s.board, off));
  EXPECT_TRUE(IsRightOpen(s.board, off));
  EXPECT_EQ(s.Free(), TilesOf(s, {{0, 0, 0}, {7, 5, 0}}));
}

TEST(FreeRule, EdgeGuardsAnswerWithoutLookingBeyondTheBox) {
  // Stale numbers lie just right of column MaxX and, through the flat
  // layout, just left of column 0.
  Scene s({{0, 3, 0}, {1, 3, 0}, {6, 3, 0}, {7, 3, 0}});
  // Column 0 has to count as open by its number alone. Reading the cell before it in the flat grid
  // would find a stale tile and call the side blocked.
  EXPECT_TRUE(IsLeftOpen(s.board, s.Tile({0, 3, 0})));
  EXPECT_FALSE(IsRightOpen(s.board, s.Tile({0, 3, 0})));
  EXPECT_TRUE(IsRightOpen(s.board, s.Tile({7, 3, 0})));
  EXPECT_FALSE(IsLeftOpen(s.board, s.Tile({7, 3, 0})));
  // Each pair touches one edge of the box and leaves its inner side open, so all four are free.
  EXPECT_EQ(s.Free().size(), 4u);
}

TEST(FreeRule, LayerTenCountsAsUncovered) {
  // One stack of 11 tiles in column (0, 0): tiles 1, 49 and 97 of "Block"
  // on layers 0..2, tiles 2..9 moved onto layers 3..10.
  Scene s;
  Board& b = s.board;
  // The index in this list is the layer: tile 97 lies on layer 2, tile 8 on layer 9 and tile 9 on
  // layer 10.
  const std::vector<TileNumber> stack = {1, 49, 97, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int z = 0; z < kGridLayers; ++z) {
    // Record and grid have to move together, because the rules go from the record to the cell and
    // then look at its neighbours.
    b.Tiles[stack[z]].GridX = 0;
    b.Tiles[stack[z]].GridY = 0;
    b.Tiles[stack[z]].Layer = static_cast<std::uint8_t>(z);
    b.GridAt(0, 0, z) = stack[z];
  }
  // Layer 10 is the last one in the grid, so there is no cell above to read and the answer must
  // come from the layer number.
  EXPECT_TRUE(IsUncovered(b, 9));
  EXPECT_FALSE(IsUncovered(b, 8));
  EXPECT_FALSE(IsUncovered(b, 97));
  EXPECT_EQ(s.Free(), std::vector<TileNumber>{9});
}

TEST(TilesMatch, FollowsTheMatchClasses) {
  struct Case {
    int a, b;
    bool match;
  };
  // Equal faces match, and so do any two within 27..30 or any two within 36..39. The false cases
  // sit on the borders of these groups, such as 26 with 27 and 39 with 40, and also cross from one
  // group to the other.
  const std::vector<Case> cases = {
      {5, 5, true},    {0, 0, true},    {42, 42, true},  {35, 35, true},  {5, 6, false},
      {27, 30, true},  {30, 27, true},  {28, 29, true},  {36, 39, true},  {39, 37, true},
      {26, 27, false}, {30, 31, false}, {35, 36, false}, {39, 40, false}, {27, 36, false},
      {30, 36, false}, {0, 27, false},  {34, 35, false},
  };
  Scene s;
  for (const Case& c : cases) {
    s.board.Tiles[10].Face = static_cast<std::uint8_t>(c.a);
    s.board.Tiles[20].Face = static_cast<std::uint8_t>(c.b);
    // Asked in both directions, because the order in which a player picks the two tiles must not
    // matter.
    EXPECT_EQ(TilesMatch(s.board, 10, 20), c.match) << c.a << " and " << c.b;
    EXPECT_EQ(TilesMatch(s.board, 20, 10), c.match) << c.b << " and " << c.a;
  }
}

TEST(UpdateFreeTiles, CountsMatchingPairsAndWritesTheCounters) {
  struct Case {
    std::vector<int> faces;
    int matches;
  };
  // Every possible pair counts, so n tiles of one class give n * (n - 1) / 2 matches. Four equal
  // faces give 6. In the last case the two 12s give 1, the faces 27, 28 and 29 give 3, and 40 has
  // no partner, which makes 4.
  const std::vector<Case> cases = {
      {{5, 5, 5, 5}, 6},
      {{27, 29, 30}, 3},
      {{30, 36}, 0},
      {{26, 27}, 0},
      {{39, 40}, 0},
      {{5, 5}, 1},
      {{36, 37, 38, 39}, 6},
      {{1, 2, 1, 2, 1}, 4},
      {{7}, 0},
      {{12, 27, 12, 28, 40, 29}, 4},
  };
  for (const Case& c : cases) {
    // One free tile per row, in column 0.
    std::vector<Cell> on;
    // The box has six rows, so a case can hold at most six faces. Alone in its row and uncovered,
    // each tile is free.
    for (std::size_t i = 0; i < c.faces.size(); ++i) on.push_back({0, static_cast<int>(i), 0});
    Scene s(on);
    for (std::size_t i = 0; i < on.size(); ++i) {
      s.board.Tiles[s.Tile(on[i])].Face = static_cast<std::uint8_t>(c.faces[i]);
    }
    // Deliberately not the number of tiles placed: the caption must repeat TilesLeft, not a count
    // of the grid.
    s.board.TilesLeft = 96;
    ASSERT_EQ(s.Free().size(), c.faces.size());
    EXPECT_EQ(s.board.MatchCount, c.matches) << ::testing::PrintToString(c.faces);
    EXPECT_EQ(s.window.matchCaption, std::to_string(c.matches));
    EXPECT_EQ(s.window.tilesCaption, "96");
  }
}

TEST(UpdateFreeTiles, AnEmptyBoardAfterAFullOne) {
  Scene s;
  Board& b = s.board;
  // Old values everywhere, so that a list or counter that is not reset shows up.
  b.FreeTiles.fill(7);
  b.MatchCount = 9;
  b.TilesLeft = 0;
  UpdateFreeTiles(b);
  EXPECT_EQ(b.FreeTiles[1], kNoTile);
  EXPECT_EQ(b.FreeCount, 0);
  EXPECT_EQ(b.MatchCount, 0);
  EXPECT_EQ(s.window.tilesCaption, "0");
  EXPECT_EQ(s.window.matchCaption, "0");
}

TEST(UpdateFreeTiles, ClosesTheListAfterTheLastFreeTile) {
  TestBoard t("Block");
  Board& b = t.board;
  UpdateFreeTiles(b);
  // Only the top layer of the full block is uncovered, and in each of its 6 rows just the two end
  // tiles have an open side: 6 * 2 = 12.
  ASSERT_EQ(b.FreeCount, 12);
  EXPECT_EQ(b.FreeTiles[13], kNoTile);
  EXPECT_EQ(t.window.tilesCaption, "144");
  // Fewer free tiles later: the list ends at the new count.
  for (int i = 1; i <= kTileCount; ++i) b.CellOf(static_cast<TileNumber>(i)) = kNoTile;
  // "Block" numbers its tiles along the rows, 8 to a row, so cell (3, 3, 0) belongs to tile 3 * 8
  // + 3 + 1 = 28.
  b.GridAt(3, 3, 0) = 28;
  b.GridAt(4, 3, 0) = 29;
  b.TilesLeft = 2;
  UpdateFreeTiles(b);
  EXPECT_EQ(b.FreeCount, 2);
  EXPECT_EQ(b.FreeTiles[1], 28);
  EXPECT_EQ(b.FreeTiles[2], 29);
  EXPECT_EQ(b.FreeTiles[3], kNoTile);
  EXPECT_EQ(t.window.tilesCaption, "2");
}

// Face positions of every tile from the board geometry, as the drawing
// writes them.
void Position(Board& b, int originX, int originY) {
  b.OriginX = static_cast<std::int16_t>(originX);
  b.OriginY = static_cast<std::int16_t>(originY);
  for (int i = 1; i <= kTileCount; ++i) {
    TileData& r = b.Tiles[i];
    // Each layer is shifted right and up, hence plus for x and minus for y. With origin 100, faces
    // of 37 x 43 and a shift of 4, cell (3, 2, 1) gets x = 100 + 111 + 4 = 215 and y = 100 + 86 -
    // 4 = 182.
    r.ScreenX = static_cast<std::int16_t>(originX + kFaceWidth * r.GridX + kLayerShift * r.Layer);
    r.ScreenY = static_cast<std::int16_t>(originY + kFaceHeight * r.GridY - kLayerShift * r.Layer);
  }
}

TEST(TileAtPoint, HitsTheFreeTileUnderThePoint) {
  struct Case {
    std::string what;
    std::vector<Cell> on;
    Cell at;  // the point is relative to this tile's face corner
    int dx, dy;
    int origin;  // both coordinates of the origin
    Cell hit;    // z = -1: no tile
  };
  const Cell none{0, 0, -1};
  // The hit box includes the column and row just past the face, so offsets 0..37 and 0..43 hit.
  // Neighbouring boxes therefore share a line, and wherever two free tiles overlap here the one
  // with the higher number wins. In "a covered tile" the point (1, 42) lies left of and below the
  // upper tile's box, and the covered tile itself is no target.
  const std::vector<Case> cases = {
      {"top-left corner", {{3, 2, 0}}, {3, 2, 0}, 0, 0, 100, {3, 2, 0}},
      {"bottom-right corner, one past the face", {{3, 2, 0}}, {3, 2, 0}, 37, 43, 100, {3, 2, 0}},
      {"right of the box", {{3, 2, 0}}, {3, 2, 0}, 38, 0, 100, none},
      {"above the box", {{3, 2, 0}}, {3, 2, 0}, 0, -1, 100, none},
      {"left of the box", {{3, 2, 0}}, {3, 2, 0}, -1, 20, 100, none},
      {"below the box", {{3, 2, 0}}, {3, 2, 0}, 20, 44, 100, none},
      {"negative positions", {{0, 0, 0}}, {0, 0, 0}, 37, 43, -300, {0, 0, 0}},
      {"negative, just outside", {{0, 0, 0}}, {0, 0, 0}, -1, 0, -300, none},
      {"shared column of a row: the right tile",
       {{3, 2, 0}, {4, 2, 0}},
       {3, 2, 0},
       37,
       10,
       100,
       {4, 2, 0}},
      {"a row, one column to the left", {{3, 2, 0}, {4, 2, 0}}, {3, 2, 0}, 36, 10, 100, {3, 2, 0}},
      {"shared row of a column: the lower tile",
       {{3, 2, 0}, {3, 3, 0}},
       {3, 2, 0},
       10,
       43,
       100,
       {3, 3, 0}},
      {"a column, one row up", {{3, 2, 0}, {3, 3, 0}}, {3, 2, 0}, 10, 42, 100, {3, 2, 0}},
      {"a covered tile", {{3, 2, 0}, {3, 2, 1}}, {3, 2, 0}, 1, 42, 100, none},
      {"on the tile above it", {{3, 2, 0}, {3, 2, 1}}, {3, 2, 0}, 10, 10, 100, {3, 2, 1}},
      {"blocked on both sides", {{2, 2, 0}, {3, 2, 0}, {4, 2, 0}}, {3, 2, 0}, 18, 20, 100, none},
      {"higher layer over the tile to the right",
       {{3, 2, 0}, {3, 2, 1}, {4, 2, 0}},
       {4, 2, 0},
       4,
       20,
       100,
       {3, 2, 1}},
      {"just past the higher layer's box",
       {{3, 2, 0}, {3, 2, 1}, {4, 2, 0}},
       {4, 2, 0},
       5,
       20,
       100,
       {4, 2, 0}},
      {"higher layer over the tile in the row above",
       {{3, 2, 0}, {3, 2, 1}, {3, 1, 0}},
       {3, 2, 0},
       10,
       -4,
       100,
       {3, 2, 1}},
      {"just above the higher layer's box",
       {{3, 2, 0}, {3, 2, 1}, {3, 1, 0}},
       {3, 2, 0},
       10,
       -5,
       100,
       {3, 1, 0}},
  };
  for (const Case& c : cases) {
    Scene s(c.on);
    Position(s.board, c.origin, c.origin);
    // Called for its side effect: TileAtPoint needs the list of free tiles for this scene.
    s.Free();
    const TileData& r = s.board.Tiles[s.Tile(c.at)];
    const auto px = static_cast<std::int16_t>(r.ScreenX + c.dx);
    const auto py = static_cast<std::int16_t>(r.ScreenY + c.dy);
    // The marker for no tile must not reach Tile(), which would report it as a missing cell.
    const TileNumber expected = c.hit.z < 0 ? kNoTile : s.Tile(c.hit);
    EXPECT_EQ(TileAtPoint(s.board, px, py), expected) << c.what;
  }
}

TEST(TileAtPoint, ReadsTheListOnlyUpToItsEnd) {
  // Every layer-2 tile of columns 0 and 7 is free at first; then only two
  // tiles in the middle are on the board, and the old entries behind the
  // end of the list must not be hit.
  TestBoard t("Block");
  Board& b = t.board;
  Position(b, 50, 50);
  UpdateFreeTiles(b);
  // Tile 144 holds the last entry of the first list, well behind the end of the two-entry list
  // that follows.
  ASSERT_EQ(b.FreeTiles[12], 144);
  for (int i = 1; i <= kTileCount; ++i) b.CellOf(static_cast<TileNumber>(i)) = kNoTile;
  b.GridAt(3, 3, 0) = 28;
  b.GridAt(4, 3, 0) = 29;
  UpdateFreeTiles(b);
  ASSERT_EQ(b.FreeCount, 2);
  const TileData& gone = b.Tiles[144];
  EXPECT_EQ(TileAtPoint(b, static_cast<std::int16_t>(gone.ScreenX + 10),
                        static_cast<std::int16_t>(gone.ScreenY + 10)),
            kNoTile);
  EXPECT_EQ(TileAtPoint(b, static_cast<std::int16_t>(b.Tiles[29].ScreenX + 10),
                        static_cast<std::int16_t>(b.Tiles[29].ScreenY + 10)),
            29);
}

}  // namespace
}  // namespace quarnell
