/*
 * Checks starting a new game and taking one pair off, on a board wired to a test window and clock.
 * Every test deals with NewGame first and then compares the board's fields with the captions,
 * timer state or pixels that the window received. Removal is judged against a snapshot taken right
 * after the deal, which a single undo has to reproduce.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/Rules.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

using testing::BoardSnapshot;

struct Game : testing::HandBoard {
  Game() { b.Rnd.Seed(20240601); }
};

TEST(NewGame, LeavesAFreshlyDealtAndDrawnBoardWithTheClockRunning) {
  for (const bool easy : {true, false}) {
    SCOPED_TRACE(easy ? "Easy" : "plain");
    Game g;
    g.window.easy = easy;
    g.clock.timeOfDay = 3723;
    NewGame(g.b);

    EXPECT_EQ(g.b.TilesLeft, 144);
    EXPECT_EQ(g.b.UndoTop, 0);
    for (int i = 1; i <= kTileCount; ++i) ASSERT_EQ(g.b.CellOf(i), i) << "tile " << i;
    EXPECT_EQ(g.b.MaxX, 9);  // the "Default" layout
    EXPECT_EQ(g.b.TopLayer, 4);
    EXPECT_EQ(g.window.tilesCaption, "144");
    EXPECT_EQ(g.window.matchCaption, std::to_string(g.b.MatchCount));
    EXPECT_EQ(g.b.StartTime, 3723);
    EXPECT_TRUE(g.window.timerOn);
    if (easy) {
      EXPECT_EQ(g.b.DeckCount, 0);  // a solvable attempt dealt the whole deck
    } else {
      // Tiles count from 1 and the deck from 0, so tile 144 must show Deck[143].
      for (int i = 1; i <= kTileCount; ++i) ASSERT_EQ(g.b.Tiles[i].Face, g.b.Deck[i - 1]) << i;
    }
    // The top tile of the peak is drawn where its record says.
    const TileData& top = g.b.Tiles[144];
    const int k = top.Face;
    // Offset (18, 21) is the middle of a 37 x 43 face. Faces lie nine to a row in the tile
    // picture, so face 29 comes from column 2, row 3, and its middle pixel there is (2 * 37 + 18,
    // 3 * 43 + 21) = (92, 150).
    EXPECT_EQ(g.window.picBoard().ColourAt(top.ScreenX + 18, top.ScreenY + 21),
              testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));
  }
}

TEST(NewGame, AfterTheEndOfAGameStartsAfreshWithNothingToUndo) {
  Game g;
  NewGame(g.b);
  const auto [first, second] = FirstMatch(g.b).value();
  RemovePair(g.b, first, second);
  // Switched off by hand so that the check at the end proves NewGame turns it on again.
  g.window.timerOn = false;  // the game ended
  g.clock.timeOfDay = 50000;
  g.clock.timer = 50000.5;

  NewGame(g.b);

  EXPECT_EQ(g.b.UndoTop, 0);
  EXPECT_EQ(g.b.TilesLeft, 144);
  EXPECT_EQ(g.b.CellOf(first), first);
  EXPECT_TRUE(g.window.timerOn);
  EXPECT_EQ(g.b.StartTime, 50000);
}

TEST(NewGame, ReseedsFromTheClock) {
  // Both boards are seeded alike, so a difference between the deals can only come from the clock.
  Game first, second;
  second.clock.timer = first.clock.timer + 0.01;
  NewGame(first.b);
  NewGame(second.b);
  int sameFaces = 0;
  for (int i = 1; i <= kTileCount; ++i)
    sameFaces += first.b.Tiles[i].Face == second.b.Tiles[i].Face;
  EXPECT_LT(sameFaces, 144);
}

TEST(RemovePair, TakesThePairOffRecordsItAndUndoGivesEverythingBack) {
  Game g;
  NewGame(g.b);
  const BoardSnapshot dealt(g.b, g.window);
  const auto [first, second] = FirstMatch(g.b).value();
  const TileData recordA = g.b.Tiles[first];
  const int k = recordA.Face;
  const auto faceOfA = [&] {
    return g.window.picBoard().ColourAt(recordA.ScreenX + 18, recordA.ScreenY + 21);
  };
  ASSERT_EQ(faceOfA(), testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));

  RemovePair(g.b, first, second);

  EXPECT_EQ(g.b.CellOf(first), kNoTile);
  EXPECT_EQ(g.b.CellOf(second), kNoTile);
  EXPECT_EQ(g.b.TilesLeft, 142);
  ASSERT_EQ(g.b.UndoTop, 2);
  // The undo stack counts from 1, so UndoTop is also the index of the last tile pushed.
  EXPECT_EQ(g.b.UndoStack[1], first);
  EXPECT_EQ(g.b.UndoStack[2], second);
  EXPECT_EQ(g.window.tilesCaption, "142");
  EXPECT_NE(faceOfA(), testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));
  for (int i = 1; i <= g.b.FreeCount; ++i) {
    EXPECT_NE(g.b.FreeTiles[i], first);
    EXPECT_NE(g.b.FreeTiles[i], second);
  }
  // The records stay, ready for the undo.
  EXPECT_EQ(g.b.Tiles[first].Face, recordA.Face);
  EXPECT_EQ(g.b.Tiles[first].ScreenX, recordA.ScreenX);

  UndoPair(g.b);

  EXPECT_EQ(BoardSnapshot(g.b, g.window), dealt);
}

}  // namespace
}  // namespace quarnell
