/*
 * Plays a whole game along a known solution and undoes it again, and checks an undo that follows a
 * change of window size. Both tests seed the generator alike, get a removal order for the coming
 * deal, and then drive RemovePair and UndoPair. Snapshots of board and window serve as the
 * expected states.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "layouts/Patterns.h"
#include "model/Grid.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/DealingOrder.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

using testing::BoardSnapshot;
using testing::HandBoard;

struct Game : HandBoard {
  Game(int w = 582, int h = 377) : HandBoard(w, h) { b.Rnd.Seed(77); }
};

std::vector<TilePair> NewGameInDealingOrder(Game& g) {
  // The solution must be asked for before NewGame, because it describes the deal that the next
  // NewGame makes.
  std::vector<TilePair> order;
  for (const auto& pair : testing::SolutionOfNextGame(g.b))
    order.emplace_back(pair.first, pair.second);
  NewGame(g.b);
  return order;
}

TEST(UndoPair, SeventyTwoRemovalsEmptyTheBoardAndSeventyTwoUndosRestoreTheDeal) {
  Game g;
  const std::vector<TilePair> order = NewGameInDealingOrder(g);
  ASSERT_EQ(order.size(), 72u);
  const BoardSnapshot dealt(g.b, g.window);

  std::vector<BoardSnapshot> before;
  for (const auto& [a, c] : order) {
    // Entry n is the state before pair n + 1 goes, so before[0] equals the deal, and the first
    // undo must bring back before[71].
    before.emplace_back(g.b, g.window);
    // Checked at each step, since a tile may become free only through the removals before it.
    ASSERT_TRUE(IsFree(g.b, a) && IsFree(g.b, c) && TilesMatch(g.b, a, c));
    RemovePair(g.b, a, c);
  }
  EXPECT_EQ(g.b.TilesLeft, 0);
  EXPECT_EQ(g.b.UndoTop, 144);
  EXPECT_EQ(g.b.FreeCount, 0);
  EXPECT_EQ(g.b.FreeTiles[1], kNoTile);
  EXPECT_EQ(g.window.tilesCaption, "0");
  EXPECT_EQ(g.window.matchCaption, "0");
  for (int i = 1; i <= kTileCount; ++i) ASSERT_EQ(g.b.CellOf(i), kNoTile) << i;
  for (int y = 0; y < 377; ++y) {
    for (int x = 0; x < 582; ++x) ASSERT_EQ(g.At(x, y), HandBoard::kBackground) << x << "," << y;
  }

  // Each undo gives back the board as it was before that pair went.
  for (int n = 71; n >= 0; --n) {
    UndoPair(g.b);
    ASSERT_EQ(BoardSnapshot(g.b, g.window), before[n]) << "after undoing pair " << n + 1;
  }
  EXPECT_EQ(BoardSnapshot(g.b, g.window), dealt);
}

TEST(UndoPair, AfterAResizeBringsThePairBackInLineWhereAClickHitsIt) {
  Game g;
  const std::vector<TilePair> order = NewGameInDealingOrder(g);
  ASSERT_FALSE(order.empty());
  const auto [a, c] = order.front();
  // Saved now, because the record holds the new position by the end.
  const std::int16_t oldX = g.b.Tiles[a].ScreenX, oldY = g.b.Tiles[a].ScreenY;

  // The same deal drawn straight onto the larger board, for comparison.
  Game fresh(800, 600);
  NewGame(fresh.b);

  // The pair is off the board while the origin moves, yet its records must match the new origin
  // when it returns.
  RemovePair(g.b, a, c);
  g.window.ResizeBoard(800, 600);
  CalcBoardOrigin(g.b);
  RepositionBoard(g.b);
  UndoPair(g.b);

  EXPECT_EQ(g.b.Tiles[a].ScreenX, fresh.b.Tiles[a].ScreenX);
  EXPECT_EQ(g.b.Tiles[a].ScreenY, fresh.b.Tiles[a].ScreenY);
  EXPECT_NE(g.b.Tiles[a].ScreenX, oldX);
  EXPECT_EQ(BoardSnapshot(g.b, g.window).pixels, BoardSnapshot(fresh.b, fresh.window).pixels);
  const TileData& ra = g.b.Tiles[a];
  EXPECT_EQ(TileAtPoint(g.b, ra.ScreenX + 18, ra.ScreenY + 21), a);
  EXPECT_NE(TileAtPoint(g.b, oldX + 18, oldY + 21), a);
}

}  // namespace
}  // namespace quarnell
