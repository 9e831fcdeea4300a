// The layout list under keyboard and wheel, and the sound effects with their two buttons.
#include <QPushButton>

#include "tests/window/EventCounter.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/SortedList.h"

using namespace quarnell;
using namespace quarnell::testing;

// Tests the layout list and the sound buttons, with a new Game for each function or data row. The
// list is driven by real key and wheel events, since what matters is which widget has the focus
// and what that does to the deal. The sound rows skip the mouse and call PlaySound directly.
class ToolbarTest : public QObject {
  Q_OBJECT

 private slots:
  void arrowKeysGoOnDealingAndNothingFlickers() {
    Game game;
    QVERIFY(game.Start());
    // Counts how often the button turns grey or back; dealing twice must not do so even once.
    const EventCounter greyed(game.form.btnNew, QEvent::EnabledChange);
    game.form.cmbPattern->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(game.form.windowHandle(), Qt::Key_Down);
    QCOMPARE(game.form.cmbPattern->Text(), "Hole");
    // The eight columns show that the board was really dealt anew, not just the text changed.
    QCOMPARE(game.board.MaxX, 7);
    QCOMPARE(greyed.count, 0);
  }

  void wheelDealsOnlyWhileTheListHasTheFocus() {
    Game game;
    QVERIFY(game.Start());
    SortedList* list = game.form.cmbPattern;
    const auto turnWheel = [list] {
      // -120 is one notch towards the user, which moves the list on by one entry.
      QWheelEvent wheel({9, 9}, list->mapToGlobal(QPointF(9, 9)), {}, {0, -120}, {}, {},
                        Qt::NoScrollPhase, false);
      // Marks the event as coming from the window system. sendEvent would clear that mark again,
      // so notify is called directly.
      QSpontaneKeyEvent::setSpontaneous(&wheel);
      qApp->notify(list, &wheel);
    };
    list->setFocus();
    turnWheel();
    QCOMPARE(list->Text(), "Great Wall");
    game.Click(game.board.FreeTiles[1]);  // playing on takes the focus
    turnWheel();
    QCOMPARE(list->Text(), "Great Wall");
    // A deal would have cleared the selection, so this shows that the second turn of the wheel did
    // nothing to the board.
    QCOMPARE(game.form.SelectedTile, game.board.FreeTiles[1]);
  }

  // "off" and "on" press the buttons; every other word is asked of PlaySound.
  void soundsAskedFor_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("last");
    // A word asked for twice running plays down2 the second time, but the word itself is
    // remembered. The comparison minds case, so DOWN after down is new. An unknown word is silent
    // yet remembered, while one asked for with the sound off is neither played nor remembered.
    const char* const rows[][3] = {
        {"down down down", "down down2 down2", "down"},
        {"down slide down gong", "down slide down gong", "gong"},
        {"down DOWN", "down down", "DOWN"},
        {"DOWN down", "down down", "down"},
        {"gong nonsense", "gong", "nonsense"},
        {"gong off slide", "gong", "gong"},
        {"down off slide on down", "down down2", "down"},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1] << row[2];
  }
  void soundsAskedFor() {
    QFETCH(QString, asked);
    Game game;
    QVERIFY(game.Start());
    frmMain& f = game.form;
    for (const QString& word : asked.split(' ')) {
      if (word == "on" || word == "off") {
        Game::Press(word == "on" ? f.btnSound : f.btnNoSound);
        // Just one of the two buttons is enabled at a time, the one that would change the setting.
        QCOMPARE(f.btnSound->isEnabled(), word == "off");
        QCOMPARE(f.btnNoSound->isEnabled(), word == "on");
      } else {
        f.PlaySound(word.toStdString());
      }
    }
    QTEST(game.Heard(), "heard");
    QTEST(QString::fromStdString(f.LastSound), "last");
  }
};

const Suite<ToolbarTest> kToolbarTest;
#include "ToolbarTest.moc"
