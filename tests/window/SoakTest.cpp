// A long run of random actions, after each of which the board must still be sound.
// QUARNELL_SOAK_ACTIONS sets how many.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "board/Rules.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/SortedList.h"

using namespace quarnell;
using namespace quarnell::testing;

namespace {

// Does one random action, weighted by a roll from 0 to 999: 35% try a match, 15% click a free
// tile, 25% click anywhere, and the rest use the controls. Only 5 rolls in 1000 ask for a new game
// or layout, since frequent deals would cut games off before their end.
void Act(Game& game, Random& random) {
  frmMain& f = game.form;
  const Board& board = game.board;
  const auto choose = [&](SortedList* list) {
    list->SetText(list->itemText(random.Pick(list->count())));
  };
  const int roll = random.Pick(1000);
  if (roll < 350) {
    // Enough good moves for games to reach their end.
    if (const auto pair = FirstMatch(board)) {
      // If this tile is already selected, the click unselects it and the next one merely selects
      // the other, so the pair is not always taken.
      game.Click(pair->first);
      game.Click(pair->second);
    }
  } else if (roll < 500) {
    if (board.FreeCount > 0) game.Click(board.FreeTiles[1 + random.Pick(board.FreeCount)]);
  } else if (roll < 750) {
    const QPoint at{random.Pick(f.picBoard->width()), random.Pick(f.picBoard->height())};
    // Shifting 1 by 0, 1 or 2 gives the left, right or middle button.
    game.ClickAt(at, Qt::MouseButton(1 << random.Pick(3)));
  } else if (roll < 830) {
    Game::Press(f.btnHint);
  } else if (roll < 920) {
    Game::Press(f.btnBack);
  } else if (roll < 950) {
    choose(f.cmbTileSet);
  } else if (roll < 985) {
    // Odd rolls squeeze the window as far as it will go. Events are processed after both resizes,
    // so that the board is laid out at the odd size too and not just at the ordinary one that
    // follows.
    f.resize(roll % 2 ? QSize(1, 1) : QSize{1 + random.Pick(900), 1 + random.Pick(700)});
    QApplication::processEvents();
    f.resize(QSize{601 + random.Pick(99), 400 + random.Pick(99)});
    QApplication::processEvents();
  } else if (roll < 995) {
    Game::Press(f.chkEasy);
  } else if (roll < 997) {
    Game::Press(f.btnNew);
  } else {
    choose(f.cmbPattern);
  }
}

// Works everything out from the tile records and the undo stack alone.
void CheckBoard(const frmMain& f) {
  const Board& board = f.board;
  std::array<TileNumber, kGridCells> cells;
  cells.fill(kNoTile);
  // Entries 1 to UndoTop of the undo stack are the tiles taken off; entry 0 is not used.
  const auto off = board.UndoStack.begin() + 1;
  for (TileNumber t = 1; t <= kTileCount; ++t) {
    const TileData& r = board.Tiles[t];
    if (std::count(off, off + board.UndoTop, t) == 0)
      cells[GridIndex(r.GridX, r.GridY, r.Layer)] = t;
  }
  // The column left of 0 has no cell, so it is answered here as empty.
  const auto at = [&](int x, int y, int z) { return x < 0 ? kNoTile : cells[GridIndex(x, y, z)]; };

  std::vector<TileNumber> free;
  int onBoard = 0;
  // Layer, then row, then column is also the order the board must keep in FreeTiles, because the
  // lists are compared entry by entry.
  for (int z = 0; z < kGridLayers; ++z) {
    for (int y = 0; y <= board.MaxY; ++y) {
      for (int x = 0; x <= board.MaxX; ++x) {
        QCOMPARE(board.GridAt(x, y, z), at(x, y, z));
        if (at(x, y, z) == kNoTile) continue;
        ++onBoard;
        // A tile is free if its left or right neighbour is missing and nothing lies on top of it.
        const bool open = at(x - 1, y, z) == kNoTile || at(x + 1, y, z) == kNoTile;
        if (open && at(x, y, z + 1) == kNoTile) free.push_back(at(x, y, z));
      }
    }
  }
  QCOMPARE(board.TilesLeft, onBoard);
  QCOMPARE(board.TilesLeft, kTileCount - board.UndoTop);
  QCOMPARE(f.lblTiles->text().toInt(), onBoard);
  free.push_back(kNoTile);
  // The board must end its list with kNoTile. With 3 free tiles this compares entries 1 to 4, the
  // fourth being that end mark.
  QCOMPARE(std::vector(&board.FreeTiles[1], &board.FreeTiles[board.FreeCount + 2]), free);
  // The end mark in free lets "nothing selected" pass as well; any other selection must be a free
  // tile.
  QCOMPARE(std::ranges::count(free, f.SelectedTile), 1);
  QVERIFY(!f.HintShown || f.SelectedTile == kNoTile);
}

}  // namespace

// Plays thousands of random actions on one game and checks the board after each. The Game Over box
// would hold up the run, so a timer closes it and counts it.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void theBoardStaysSound() {
    // An unset or unreadable variable reads as 0, so 4000 is the least that is run.
    const int actions = std::max(4000, qEnvironmentVariableIntValue("QUARNELL_SOAK_ACTIONS"));
    Game game;
    QVERIFY(game.Start());
    Random random;
    // A fixed seed gives the same series of random numbers on every run.
    random.Seed(2026);
    int ends = 0;
    QTimer closer;
    // An open box runs its own event loop inside Act, where this timer still fires. Act presses
    // neither btnAbout nor btnBackground, so the boxes counted are ends of games.
    connect(&closer, &QTimer::timeout, [&ends] {
      if (QWidget* box = QApplication::activeModalWidget()) ends += box->close();
    });
    closer.start(1);
    for (int i = 0; i < actions; ++i) {
      Act(game, random);
      game.player.played.clear();
      CheckBoard(game.form);
      // A failed check only returns from CheckBoard, so the loop has to ask for it and stop.
      if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("after action %1").arg(i)));
    }
    QVERIFY(ends > 0);
  }
};

const Suite<SoakTest> kSoakTest;
#include "SoakTest.moc"
