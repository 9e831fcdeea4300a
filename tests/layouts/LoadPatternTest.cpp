/*
 * Checks LoadPattern against facts written down separately for each layout: size of the box, tiles
 * per layer, number of stacks and the cells of chosen tiles. TestBoard names the layout in the
 * fake window, loads it and builds the grid; tests that look at LoadPattern alone call it
 * directly. The later tests cover what happens to earlier contents, to names that match nothing
 * and to a change from one layout to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "layouts/Patterns.h"
#include "model/Grid.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

using testing::TestBoard;

struct Cell {
  int x, y, z;
  bool operator==(const Cell&) const = default;
  // Lets googletest print a cell as (x, y, z) when a comparison fails.
  friend void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
  }
};

// Takes the bare array so that a saved copy of the tiles can be compared with a board. Tiles are
// numbered from 1, hence the extra entry.
Cell CellOfTile(const std::array<TileData, kTileCount + 1>& tiles, int t) {
  return {tiles[t].GridX, tiles[t].GridY, tiles[t].Layer};
}
Cell CellOfTile(const Board& b, int t) { return CellOfTile(b.Tiles, t); }

// maxX and maxY are the highest indexes, not counts: maxX 9 means ten columns. perLayer starts
// with the bottom layer and adds up to 144 in each row of the table, as in 58 + 40 + 24 + 16 + 6.
// stacks equals the bottom layer's count, because each stack stands on the ground.
struct LayoutFacts {
  std::string name;
  int maxX, maxY, topLayer;
  std::vector<int> perLayer;
  int stacks;
};

const std::vector<LayoutFacts> kLayouts = {
    {"Default", 9, 6, 4, {58, 40, 24, 16, 6}, 58},
    {"Castle", 6, 6, 4, {49, 33, 25, 25, 12}, 49},
    {"Classic", 13, 7, 3, {88, 36, 16, 4}, 88},
    {"Mountain", 10, 6, 5, {65, 33, 23, 13, 5, 5}, 65},
    {"Great Wall", 10, 6, 3, {45, 41, 39, 19}, 45},
    {"Block", 7, 5, 2, {48, 48, 48}, 48},
    {"Hole", 7, 6, 3, {50, 40, 32, 22}, 50},
    {"Theater", 9, 6, 4, {60, 44, 24, 12, 4}, 60},
    {"Checkers", 9, 6, 4, {35, 35, 35, 35, 4}, 35},
};

TEST(PatternTable, HoldsTheNineLayoutsInTableOrder) {
  // Has to stop the test on failure, since the loop indexes both tables.
  ASSERT_EQ(PatternTable.size(), kLayouts.size());
  for (std::size_t i = 0; i < kLayouts.size(); ++i)
    EXPECT_EQ(PatternTable[i].Name, kLayouts[i].name);
}

TEST(LoadPattern, EveryLayoutHasItsBoxLayersAndStacks) {
  for (const LayoutFacts& f : kLayouts) {
    SCOPED_TRACE(f.name);
    TestBoard t(f.name);
    const Board& b = t.board;
    EXPECT_EQ(b.MaxX, f.maxX);
    EXPECT_EQ(b.MaxY, f.maxY);
    EXPECT_EQ(b.TopLayer, f.topLayer);

    std::vector<int> perLayer(f.perLayer.size(), 0);
    std::set<std::pair<int, int>> stacks;
    std::set<std::tuple<int, int, int>> cells;
    for (int i = 1; i <= kTileCount; ++i) {
      const Cell c = CellOfTile(b, i);
      // Guards the index below: a tile on a layer too high would write past the end of perLayer.
      ASSERT_LT(c.z, static_cast<int>(perLayer.size())) << "tile " << i;
      ++perLayer[c.z];
      stacks.insert({c.x, c.y});
      cells.insert({c.x, c.y, c.z});
    }
    EXPECT_EQ(perLayer, f.perLayer);
    EXPECT_EQ(static_cast<int>(stacks.size()), f.stacks);
    // The set drops duplicates, so fewer than 144 cells means that two tiles share one.
    EXPECT_EQ(cells.size(), 144u) << "two tiles share a cell";
  }
}

TEST(LoadPattern, NumbersByLayerThenRowThenColumnWithGapFreeStacks) {
  for (const LayoutFacts& f : kLayouts) {
    SCOPED_TRACE(f.name);
    TestBoard t(f.name);
    const Board& b = t.board;
    for (int i = 2; i <= kTileCount; ++i) {
      const Cell p = CellOfTile(b, i - 1), c = CellOfTile(b, i);
      // Compares layer first, then row, then column. In Default, tile 58 at (7, 6, 0) comes before
      // tile 59 at (4, 0, 1) because its layer is lower. The strict comparison also rules out
      // equal cells.
      EXPECT_LT(std::tie(p.z, p.y, p.x), std::tie(c.z, c.y, c.x)) << "tiles " << i - 1 << ", " << i;
    }
    for (int i = 1; i <= kTileCount; ++i) {
      const Cell c = CellOfTile(b, i);
      if (c.z > 0) {
        // Looking one layer down for each tile is enough: the tile found there is checked in the
        // same way, down to layer 0. This needs the grid that TestBoard builds.
        EXPECT_NE(b.GridAt(c.x, c.y, c.z - 1), kNoTile) << "tile " << i << " floats";
      }
    }
  }
}

TEST(LoadPattern, PlacesTheNamedTilesInTheirCells) {
  // Mostly the first and last tiles of a layer, where a miscount shows: the lower four layers of
  // Default hold 138 tiles, so 139 is the first on layer 4.
  const std::vector<std::tuple<std::string, int, Cell>> cases = {
      {"Default", 1, {2, 0, 0}},    {"Default", 58, {7, 6, 0}},   {"Default", 59, {4, 0, 1}},
      {"Default", 139, {4, 2, 4}},  {"Default", 144, {5, 4, 4}},  {"Checkers", 141, {0, 0, 4}},
      {"Checkers", 142, {9, 1, 4}}, {"Checkers", 143, {9, 5, 4}}, {"Checkers", 144, {0, 6, 4}},
      {"Classic", 88, {12, 7, 0}},  {"Classic", 89, {4, 1, 1}},   {"Classic", 141, {6, 3, 3}},
      {"Classic", 144, {7, 4, 3}},  {"Block", 97, {0, 0, 2}},     {"Block", 144, {7, 5, 2}},
  };
  for (const auto& [name, tile, cell] : cases) {
    TestBoard t(name);
    EXPECT_EQ(CellOfTile(t.board, tile), cell) << name << " tile " << tile;
  }
}

TEST(LoadPattern, WritesOnlyTheCellsOfTheRecords) {
  TestBoard t;
  Board& b = t.board;
  // Marks everything that LoadPattern must leave alone with odd values, to be found unchanged
  // afterwards.
  b.Grid.fill(77);
  for (int i = 1; i <= kTileCount; ++i) {
    b.Tiles[i].Face = 9;
    b.Tiles[i].ScreenX = -5;
    b.Tiles[i].ScreenY = 1234;
  }
  b.Tiles[0] = TileData{3, 4, 5, 6, 7, 8};
  t.window.pattern = "Mountain";
  // Called directly, because Place would go on to build the grid and overwrite the marks.
  LoadPattern(b);
  for (int i = 1; i <= kTileCount; ++i) {
    EXPECT_EQ(b.Tiles[i].Face, 9);
    EXPECT_EQ(b.Tiles[i].ScreenX, -5);
    EXPECT_EQ(b.Tiles[i].ScreenY, 1234);
  }
  EXPECT_EQ(b.Tiles[0].GridX, 3);
  EXPECT_EQ(b.Tiles[0].ScreenY, 8);
  EXPECT_TRUE(std::all_of(b.Grid.begin(), b.Grid.end(), [](TileNumber c) { return c == 77; }));
}

TEST(LoadPattern, ANameMustMatchExactly) {
  // Each text places nothing: the layout placed before stays, and the box
  // and origin are computed again for the surface's present size.
  for (const std::string text : {"default", "DEFAULT", "Default ", " Default", "Great  Wall",
                                 "GreatWall", "", "Defaul", "Checkers\n"}) {
    SCOPED_TRACE("text \"" + text + "\"");
    TestBoard t("Classic");
    // A copy, since the tiles on the board are about to be loaded again.
    const auto before = t.board.Tiles;
    t.window.ResizeBoard(301, 100);
    t.window.pattern = text;
    LoadPattern(t.board);
    for (int i = 1; i <= kTileCount; ++i) EXPECT_EQ(CellOfTile(t.board, i), CellOfTile(before, i));
    EXPECT_EQ(t.board.MaxX, 13);
    EXPECT_EQ(t.board.MaxY, 7);
    // Both are negative because Classic is larger than a surface of 301 x 100 and starts outside
    // it.
    EXPECT_EQ(t.board.OriginX, -109);
    EXPECT_EQ(t.board.OriginY, -122);
  }
}

// Unlike the test above, no layout has been placed yet, so there is nothing to keep and the first
// one in the table is used.
TEST(LoadPattern, AnUnknownFirstNamePlacesTheFirstLayout) {
  TestBoard t;
  t.window.pattern = "nothing of the kind";
  LoadPattern(t.board);
  TestBoard first(std::string(PatternTable.front().Name));
  for (int i = 1; i <= kTileCount; ++i)
    EXPECT_EQ(CellOfTile(t.board, i), CellOfTile(first.board, i));
  EXPECT_EQ(t.board.MaxX, first.board.MaxX);
  EXPECT_EQ(t.board.OriginX, first.board.OriginX);
}

TEST(LoadPattern, ASmallerLayoutReplacesEveryCell) {
  TestBoard t("Classic");
  // Classic has 14 x 8 cells and Block 8 x 6, so a box or top layer left over from Classic would
  // be too large.
  t.Place("Block");
  TestBoard fresh("Block");
  for (int i = 1; i <= kTileCount; ++i)
    EXPECT_EQ(CellOfTile(t.board, i), CellOfTile(fresh.board, i));
  EXPECT_EQ(t.board.MaxX + 1, 8);
  EXPECT_EQ(t.board.MaxY + 1, 6);
  EXPECT_EQ(t.board.TopLayer, 2);
}

}  // namespace
}  // namespace quarnell
