// Playing a game with the mouse.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "board/Rules.h"
#include "tests/support/DealingOrder.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/FrmGameOver.h"
#include "window/SortedList.h"

using namespace quarnell;
using namespace quarnell::testing;

// Plays a real game window with clicks, buttons and lists, then compares the form's fields and
// labels, the sounds heard and the pixels shown. Qt Test runs init before every test function and
// data row and cleanup after it, so no row sees the board another one left. Tests name tiles and
// actions by single letters, which Do turns into clicks and presses. Pairs whose removal may end
// the game go through Take, which also deals with the Game Over box.
class PlayTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    game = std::make_unique<Game>();
    QVERIFY(game->Start());
    const auto [a, b] = FirstMatch(game->board).value();
    // Entry 0 of FreeTiles is not a tile, so the search for x starts at entry 1.
    const auto& free = game->board.FreeTiles;
    // The init-capture gives the lambda a variable of its own in place of the structured binding
    // a.
    const auto x = std::find_if(free.begin() + 1, free.end(), [&, a = a](TileNumber t) {
      return t != a && !TilesMatch(game->board, a, t);
    });
    tiles = {{'a', a}, {'b', b}, {'x', *x}};
  }
  void cleanup() { game.reset(); }

  // Tiles a and b are the pair a hint shows, x is free but matches neither; see Do for the rest.
  void moves_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<int>("tilesLeft");
    QTest::addColumn<bool>("hintShown");
    QTest::addColumn<QString>("heard");
    // Taking every column as a parameter lets the compiler reject a row with a value missing.
    const auto row = [](const char* name, const char* moves, const char* selected,
                        const char* highlighted, int left, bool hint, const char* heard) {
      QTest::newRow(name) << moves << selected << highlighted << left << hint << heard;
    };
    // Each letter of moves is one call of Do. In "abx", a and b go as a pair, 144 tiles become
    // 142, and x is then selected: down, down2, slide, down.
    row("select", "a", "a", "a", 144, false, "down");
    row("unselect", "aa", "", "", 144, false, "down down2");
    row("no match moves the selection", "ax", "x", "x", 144, false, "down down2");
    row("match", "ab", "", "", 142, false, "down down2 slide");
    row("select after a match", "abx", "x", "x", 142, false, "down down2 slide down");
    row("miss", "a.", "", "", 144, false, "down beep");
    // The second a sounds as down, not down2, because the beep came between the two.
    row("a miss forgets the last sound", "a.a", "a", "a", 144, false, "down beep down");
    row("a tile that is not free", "a#", "", "", 144, false, "down beep");
    row("sound off leaves the beep", "Qa.", "", "", 144, false, "beep");
    row("hint", "xH", "", "ab", 144, true, "down");
    row("select after a hint", "Hx", "x", "x", 144, false, "down");
    row("follow a hint", "Hba", "", "", 142, false, "down down2 slide");
    row("miss after a hint", "H.", "", "", 144, true, "beep");
    row("nothing to undo", "aU", "a", "a", 144, false, "down beep");
    row("undo", "abxU", "", "", 144, false, "down down2 slide down");
    row("new game", "abxN", "", "", 144, false, "down down2 slide down");
    // HintShown stays set through a new deal, although no tile is highlighted any more.
    row("new game after a hint", "HN", "", "", 144, true, "");
    row("another layout", "abxL", "", "", 144, false, "down down2 slide down");
    // These four rows tell the selection from its highlight: a new tile set drops the highlight
    // and keeps the selection, the About box does the reverse, and the background dialog drops
    // both.
    row("another tile set keeps the selection", "aS", "a", "", 144, false, "down");
    row("and the next click acts on it", "aSb", "", "", 142, false, "down down2 slide");
    row("a highlight outlives the About box", "aA", "", "a", 144, false, "down");
    row("the background dialog clears both", "aB", "", "", 144, false, "down");
  }
  void moves() {
    QFETCH(QString, moves);
    for (const QChar move : moves) Do(move.toLatin1());

    const frmMain& f = game->form;
    QTEST(NameOf(f.SelectedTile), "selected");
    QTEST(Highlighted(), "highlighted");
    QTEST(f.lblTiles->text().toInt(), "tilesLeft");
    QTEST(f.HintShown, "hintShown");
    QTEST(game->Heard(), "heard");
    // The label is checked against the board's own count, so no column is needed for it.
    QCOMPARE(f.lblMatch->text(), QString::number(game->board.MatchCount));
  }

  void everyReleaseOfEveryButtonIsAClick() {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      game->ClickAt(game->SpotOf(tiles['a']), button);
    }
    // A double click releases the button twice. With the right and middle clicks before it, tile a
    // gets four clicks, which select and unselect it in turn.
    QTest::mouseDClick(game->form.windowHandle(), Qt::LeftButton, {},
                       game->InWindow(game->SpotOf(tiles['a'])));
    QCOMPARE(game->Heard(), "down down2 down2 down2");
  }

  void positionsRoundHalvesToEvenAndNeverReachOutsideTheBoard() {
    // Tile 1 stands alone at the top left of its row; its box begins at (180, 38).
    QCOMPARE(ReleaseAt(179.5, 37.5), 1);
    // 179.5 and 37.5 round to the even 180 and 38, the first pixel of the box, whereas 179.4
    // rounds to 179 and misses.
    QCOMPARE(ReleaseAt(179.4, 50), kNoTile);
    // Cut to 16 bits, 190 + 65536 would be 190 again and hit the tile; the same goes for 50 -
    // 65536 in the next line.
    QCOMPARE(ReleaseAt(190 + 65536, 50), kNoTile);
    QCOMPARE(ReleaseAt(190, 50 - 65536), kNoTile);
    game->form.resize(603, 460);  // now at (181, 38)
    // The new position arrives through the event loop, so the test has to wait for it before it
    // clicks.
    QTRY_COMPARE(game->board.Tiles[1].ScreenX, 181);
    // 180.5 rounds down to the even 180, one pixel short of the box. Rounding halves up would give
    // 181 and hit it.
    QCOMPARE(ReleaseAt(180.5, 50), kNoTile);
    game->form.resize(601, 344);  // now cut off by the top edge
    QTRY_COMPARE(game->board.Tiles[1].ScreenY, -20);
    QCOMPARE(ReleaseAt(190, 0), 1);
    // The box now reaches up to -20, so -5 lies within it but above the board, and must not count.
    QCOMPARE(ReleaseAt(190, -5), kNoTile);
  }

  void clockShowsTheTimePlayedAndAMinutePerHint_data() {
    QTest::addColumn<int>("dealt");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("now");
    QTest::addColumn<QString>("shown");
    // The expected text is now minus dealt plus 60 seconds a hint. Here that is 13 * 3600 + 125 =
    // 46925 seconds, or 13:02:05.
    QTest::newRow("hours") << 3600 << 0 << 3600 + 13 * 3600 + 125 << "13:02:05";
    QTest::newRow("two hints") << 3600 << 2 << 3607 << "00:02:07";
    // A minute taken off a deal at second 20 gives a start of -40, before midnight; 25 + 40 = 65
    // seconds.
    QTest::newRow("a hint before 00:01") << 20 << 1 << 25 << "00:01:05";
    // From 86390 to midnight is 10 seconds, 15 more follow, and the hint adds 60: 85 seconds.
    QTest::newRow("across midnight") << 86390 << 1 << 15 << "00:01:25";
  }
  void clockShowsTheTimePlayedAndAMinutePerHint() {
    QFETCH(int, dealt);
    QFETCH(int, hints);
    QFETCH(int, now);
    QFETCH(QString, shown);
    frmMain& f = game->form;
    // With an hour between ticks, none can overwrite "earlier" before the test has checked it;
    // start(1) below then brings a tick almost at once.
    f.Timer1->start(std::chrono::hours(1));
    f.lblTime->setText("earlier");
    game->clock.timeOfDay = dealt;
    Do('N');
    while (hints-- > 0) Do('H');
    game->clock.timeOfDay = now;
    QCOMPARE(f.lblTime->text(), "earlier");  // only the tick writes it
    f.Timer1->start(1);
    QTRY_COMPARE(f.lblTime->text(), shown);
  }

  void clearingTheBoardEndsTheGameAndUndoDoesNotRestartTheClock() {
    frmMain& f = game->form;
    // The solution has to be worked out before the deal it belongs to.
    const auto solution = SolutionOfNextGame(game->board);
    Do('N');
    for (const DealtPair& pair : solution) {
      // Throws away the sounds so far, so that after the loop only those of the last pair are left
      // to compare.
      game->Heard();
      const bool ended = Take({pair.first, pair.second});
      // Only the last pair may open the Game Over box. Comparing addresses works because pair is a
      // reference into solution.
      QCOMPARE(ended, &pair == &solution.back());
    }
    QCOMPARE(game->Heard(), "down down2 slide gong");
    QCOMPARE(f.lblTiles->text(), "0");
    // With the board empty a hint must neither move the start time, as its minute's penalty would,
    // nor count as shown.
    const std::int32_t started = game->board.StartTime;
    Do('H');
    QCOMPARE(game->board.StartTime, started);
    QVERIFY(!f.HintShown);

    Do('U');
    QCOMPARE(f.lblTiles->text(), "2");
    QCOMPARE(f.lblMatch->text(), "1");
    QVERIFY(!f.Timer1->isActive());
    // Taking the restored pair ends the game a second time, and only the new deal after it sets
    // the timer going again.
    QVERIFY(Take(FirstMatch(game->board).value()));
    Do('N');
    QVERIFY(f.Timer1->isActive());
  }

  void everyLayoutPlaysToItsEndWithEveryTileSet() {
    frmMain& f = game->form;
    int stuck = 0;
    for (TileSetHolder* set : {&f.TileSet, &f.TileSet2, &f.TileSet3, &f.TileSet4}) {
      f.cmbTileSet->SetText(set->Name());
      QCOMPARE(game->board.TileSetDC, &set->Image());
      for (const Pattern& layout : PatternTable) {
        f.cmbPattern->SetText(QString::fromUtf8(layout.Name));
        QCOMPARE(game->board.MaxX + 1, int(layout.Rows[0].size()));
        // Takes the first match found until there is none. No choice is made with the end in mind,
        // so a game may get stuck; each pass removes two tiles, so the loop ends.
        while (const auto pair = FirstMatch(game->board)) {
          const int before = game->board.TilesLeft;
          const bool ended = Take(*pair);
          QCOMPARE(game->board.TilesLeft, before - 2);
          // The box must open exactly when no match is left, whether or not the board is empty.
          QCOMPARE(ended, game->board.MatchCount == 0);
        }
        stuck += game->board.TilesLeft > 0;
      }
    }
    QVERIFY(stuck > 0);  // the end with tiles left was among them
  }

  void easyTakesEffectAtTheNextDeal() {
    // A solvable deal uses the deck up; a plain one only reads it.
    Game::Press(game->form.chkEasy);
    // The count is still 0 from the first, solvable deal, so pressing the check box dealt nothing.
    // After N it is 144: that deal was a plain one.
    QCOMPARE(game->board.DeckCount, 0);
    Do('N');
    QCOMPARE(game->board.DeckCount, 144);
  }

 private:
  // Carries out one letter of a moves string. Lower-case letters are tiles and capitals are
  // controls, so a letter fits one case only.
  void Do(char move) {
    frmMain& f = game->form;
    const std::map<char, QPushButton*> buttons = {{'H', f.btnHint},  {'U', f.btnBack},
                                                  {'N', f.btnNew},   {'Q', f.btnNoSound},
                                                  {'A', f.btnAbout}, {'B', f.btnBackground}};
    if (tiles.contains(move)) game->Click(tiles[move]);
    if (move == '.') game->ClickAt({5, 5});
    if (move == '#') game->Click(2);  // hemmed in on both sides
    if (move == 'L') f.cmbPattern->SetText("Castle");
    if (move == 'S') f.cmbTileSet->SetText("Cards");
    if (buttons.contains(move)) {
      // Every button is pressed under watch for a dialog, so one that opens unexpectedly fails the
      // test just as a missing one does.
      const bool opened =
          InDialog<QDialog>([&] { Game::Press(buttons.at(move)); }, [](QDialog&) {});
      QCOMPARE(opened, move == 'A' || move == 'B');
    }
  }

  // Whether the Game Over box opened.
  bool Take(TilePair pair) {
    game->Click(pair.first);
    const QRect spot(game->InWindow(game->SpotOf(pair.first)), QSize(4, 4));
    // Taken between the two clicks, while the first tile is shown selected, for comparison once
    // the box is open.
    const QImage selected = game->OnScreen().copy(spot);
    return InDialog<frmGameOver>([&] { game->Click(pair.second); },
                                 [&](frmGameOver&) {
                                   QVERIFY(!game->form.Timer1->isActive());
                                   // The spot must already look different when the box appears, so
                                   // the board has to be redrawn before the box opens, not after
                                   // it closes.
                                   QVERIFY(game->OnScreen().copy(spot) != selected);
                                 });
  }

  // Returns the tile hit, or kNoTile. Clearing the selection first keeps an earlier hit from
  // turning this click into a match or an unselect. The event goes straight to picBoard because it
  // may have a fractional position or one outside the window.
  TileNumber ReleaseAt(double x, double y) {
    game->form.SelectedTile = kNoTile;
    const QPointF at(x + 2, y + 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, {}, {});
    QApplication::sendEvent(game->form.picBoard, &release);
    return game->form.SelectedTile;
  }

  QString NameOf(TileNumber tile) const {
    for (const auto& [name, number] : tiles) {
      if (number == tile) return QChar(name);
    }
    // A tile other than a, b and x yields "?", so an unexpected selection or highlight shows up in
    // the comparison.
    return tile == kNoTile ? "" : "?";
  }

  // The free tiles that the screen shows inverted; "!" for one that it shows wrongly or not at all.
  QString Highlighted() const {
    const Board& board = game->board;
    const QImage screen = game->OnScreen();
    QString names;
    for (int i = 1; i <= board.FreeCount; ++i) {
      const TileNumber t = board.FreeTiles[i];
      const int face = board.Tiles[t].Face;
      // The picture of a tile set has nine faces to a row, in cells of 37 by 43. Face 20 is in
      // column 2 of row 2, so its cell begins at (74, 86).
      const Pixel plain = board.TileSetDC->PixelAt(face % 9 * 37 + Game::kOpenSpot.x(),
                                                   face / 9 * 43 + Game::kOpenSpot.y());
      const QRgb shown = screen.pixel(game->InWindow(game->SpotOf(t)));
      // The XOR flips the three colour bytes and leaves alpha alone, so white, 0xFFFFFFFF, is
      // expected as 0xFF000000. Names come in the order of FreeTiles.
      if (shown != plain) names += shown == (plain ^ 0xFFFFFF) ? NameOf(t) : "!";
    }
    return names;
  }

  std::unique_ptr<Game> game;
  // Filled from the first deal only. After N or L the letters need not stand for a pair, so no row
  // clicks them after those moves.
  std::map<char, TileNumber> tiles;
};

// Its constructor registers the class before main runs and looks it up.
const Suite<PlayTest> kPlayTest;
#include "PlayTest.moc"
