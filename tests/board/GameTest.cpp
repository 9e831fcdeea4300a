#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/Rules.h"
#include "fakes/BoardSnapshot.h"
#include "fakes/TilePictures.h"

namespace quarnell {
namespace {

using testing::BoardSnapshot;
using testing::FakeClock;
using testing::FakeWindow;

// Notes whether the window was enabled whenever the deal read a control.
class WatchingWindow : public FakeWindow {
 public:
  std::string PatternText() const override {
    enabledWhileDealing.push_back(formEnabled);
    return FakeWindow::PatternText();
  }
  bool EasyChecked() const override {
    enabledWhileDealing.push_back(formEnabled);
    return FakeWindow::EasyChecked();
  }
  mutable std::vector<bool> enabledWhileDealing;
};

struct Game {
  Game() {
    window.tileSet = testing::SyntheticTileSet();
    window.mask = testing::TileMask();
    window.paint = testing::TileSide();
    b.Window = &window;
    b.Time = &clock;
    b.TileSetDC = &window.tileSet;
    b.BackColour = 32768;
    b.Rnd.Seed(20240601);
  }
  // The first matching pair of free tiles, lowest numbers first.
  std::pair<TileNumber, TileNumber> FreePair() const {
    for (int i = 1; i <= b.FreeCount; ++i) {
      for (int j = i + 1; j <= b.FreeCount; ++j) {
        if (TilesMatch(b, b.FreeTiles[i], b.FreeTiles[j])) return {b.FreeTiles[i], b.FreeTiles[j]};
      }
    }
    return {kNoTile, kNoTile};
  }
  WatchingWindow window;
  FakeClock clock;
  Board b;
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
    // Disabled for the deal, enabled again at its end.
    EXPECT_EQ(g.window.formEnableChanges, 2);
    EXPECT_TRUE(g.window.formEnabled);
    ASSERT_FALSE(g.window.enabledWhileDealing.empty());
    for (bool enabled : g.window.enabledWhileDealing) EXPECT_FALSE(enabled);
    if (easy) {
      EXPECT_EQ(g.b.DeckCount, 0);  // a solvable attempt dealt the whole deck
    } else {
      for (int i = 1; i <= kTileCount; ++i) ASSERT_EQ(g.b.Tiles[i].Face, g.b.Deck[i - 1]) << i;
    }
    // The top tile of the peak is drawn where its record says.
    const TileData& top = g.b.Tiles[144];
    const int k = top.Face;
    EXPECT_EQ(g.window.picBoard().ColourAt(top.ScreenX + 18, top.ScreenY + 21),
              testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));
  }
}

TEST(NewGame, AfterTheEndOfAGameStartsAfreshWithNothingToUndo) {
  Game g;
  NewGame(g.b);
  const auto [a, b2] = g.FreePair();
  RemovePair(g.b, a, b2);
  g.window.timerOn = false;  // the game ended
  g.clock.timeOfDay = 50000;
  g.clock.timer = 50000.5;

  NewGame(g.b);

  EXPECT_EQ(g.b.UndoTop, 0);
  EXPECT_EQ(g.b.TilesLeft, 144);
  EXPECT_EQ(g.b.CellOf(a), a);
  EXPECT_TRUE(g.window.timerOn);
  EXPECT_EQ(g.b.StartTime, 50000);
}

TEST(NewGame, ReseedsFromTheClock) {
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
  const auto [a, b2] = g.FreePair();
  ASSERT_NE(a, kNoTile);
  const TileData recordA = g.b.Tiles[a];
  const int k = recordA.Face;
  const auto faceOfA = [&] {
    return g.window.picBoard().ColourAt(recordA.ScreenX + 18, recordA.ScreenY + 21);
  };
  ASSERT_EQ(faceOfA(), testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));

  RemovePair(g.b, a, b2);

  EXPECT_EQ(g.b.CellOf(a), kNoTile);
  EXPECT_EQ(g.b.CellOf(b2), kNoTile);
  EXPECT_EQ(g.b.TilesLeft, 142);
  ASSERT_EQ(g.b.UndoTop, 2);
  EXPECT_EQ(g.b.UndoStack[1], a);
  EXPECT_EQ(g.b.UndoStack[2], b2);
  EXPECT_EQ(g.window.tilesCaption, "142");
  EXPECT_NE(faceOfA(), testing::CoordinateColour((k % 9) * 37 + 18, (k / 9) * 43 + 21));
  for (int i = 1; i <= g.b.FreeCount; ++i) {
    EXPECT_NE(g.b.FreeTiles[i], a);
    EXPECT_NE(g.b.FreeTiles[i], b2);
  }
  // The records stay, ready for the undo.
  EXPECT_EQ(g.b.Tiles[a].Face, recordA.Face);
  EXPECT_EQ(g.b.Tiles[a].ScreenX, recordA.ScreenX);

  UndoPair(g.b);

  EXPECT_EQ(BoardSnapshot(g.b, g.window), dealt);
}

TEST(UndoPair, WithNothingRecordedChangesNothing) {
  Game g;
  NewGame(g.b);
  const auto [a, b2] = g.FreePair();
  RemovePair(g.b, a, b2);
  UndoPair(g.b);
  const BoardSnapshot dealt(g.b, g.window);
  UndoPair(g.b);
  EXPECT_EQ(BoardSnapshot(g.b, g.window), dealt);
}

}  // namespace
}  // namespace quarnell
