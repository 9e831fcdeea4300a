// Start-up of the game: the first deal, the lists, the first activation.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "board/Game.h"
#include "tests/support/TestBoard.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

using namespace quarnell;
using quarnell::testing::Game;
using quarnell::testing::SettingsFolder;

namespace {

// Starts the whole game through the Game fixture and checks what the first start leaves behind:
// the state of the random generator, the dealt layout, the two sorted lists, the selected tile and
// the running timer. Settings a test needs are stored before Start, since Main runs inside it, and
// cleanup empties the folder again so that one test's texts do not reach the next. The later tests
// take the window's own lists or a bare SortedList and count Click to see when a choice is
// reported.
QStringList Items(const SortedList& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

}  // namespace

class FrmMainStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SettingsFolder::Clear(); }

  void dealsExactlyOneGameWhateverTheSettings_data() {
    QTest::addColumn<QStringList>("stored");  // key, text, key, text ...
    QTest::newRow("nothing stored") << QStringList{};
    QTest::newRow("sound off, picture background") << QStringList{
        "Sound",         "False", "Background",        "True", "Background Image", "/nowhere.bmp",
        "Image Stretch", "True",  "Background Colour", "255"};
    QTest::newRow("unreadable texts")
        << QStringList{"Sound", "?", "Background", "1", "Background Colour", "red"};
  }
  void dealsExactlyOneGameWhateverTheSettings() {
    QFETCH(QStringList, stored);
    // The step of two takes one key and its text at a time: the "sound off" row has ten entries
    // and stores five settings, the first row stores none.
    for (int i = 0; i + 1 < stored.size(); i += 2) SettingsFolder::Store(stored[i], stored[i + 1]);

    Game game;
    QVERIFY(game.Start());
    // The generator is where one "Easy" deal leaves it.
    quarnell::testing::TestBoard oneDeal;
    NewGame(oneDeal.board);
    // A second deal during start-up, for example one set off by filling a list, would draw more
    // numbers and leave the game's generator in another state than the single deal does.
    QCOMPARE(game.board.Rnd.State(), oneDeal.board.Rnd.State());

    frmMain& f = game.form;
    QCOMPARE(f.cmbPattern->Text(), QString("Default"));
    QCOMPARE(f.cmbTileSet->Text(), QString("MahJongg"));
    QVERIFY(f.chkEasy->isChecked());
    // Compared by address: the board has to draw from the form's own tile set image, not from a
    // copy.
    QVERIFY(game.board.TileSetDC == &f.TileSet.Image());
    // The "Default" layout is dealt and every tile is on the board.
    QCOMPARE(game.board.MaxX, std::int16_t(9));
    QCOMPARE(game.board.MaxY, std::int16_t(6));
    QCOMPARE(game.board.TopLayer, std::int16_t(4));
    QCOMPARE(game.board.TilesLeft, std::int16_t(144));
    QCOMPARE(game.board.UndoTop, std::int16_t(0));
    QVERIFY(f.Timer1->isActive());
  }

  void listsShowTheirItemsSorted() {
    Game game;
    QVERIFY(game.Start());
    QCOMPARE(Items(*game.form.cmbPattern),
             (QStringList{"Block", "Castle", "Checkers", "Classic", "Default", "Great Wall", "Hole",
                          "Mountain", "Theater"}));
    QCOMPARE(Items(*game.form.cmbTileSet), (QStringList{"Animals", "Cards", "Icons", "MahJongg"}));
  }

  void readyOnlyFromTheFirstActivation() {
    Game game;
    // LoadForm alone stops before the window is shown. Start would also wait for the active window
    // and so pass the state checked here.
    game.board.Window.LoadForm();
    QVERIFY(!game.form.FormReady);
    QVERIFY(!game.form.isVisible());
    game.form.show();
    // No event loop runs between show() and this check, so the activation has to be handled before
    // show() returns.
    QVERIFY(game.form.FormReady);
    QCOMPARE(game.form.SelectedTile, TileNumber(-1));
  }

  // Two marks tell what ran. SelectedTile is set to 12, and an activation puts it back to -1; the
  // board's image is filled with one colour, which lasts only if the board is not drawn again.
  void activationAfterOwnDialogsOnly() {
    Game game;
    QVERIFY(game.Start());
    frmMain& f = game.form;

    // Another window taking the focus and giving it back is no activation.
    f.SelectedTile = 12;
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    // Both changes of focus are waited for. Without that, the check for 12 could pass before the
    // window had lost and regained the focus at all.
    QTRY_VERIFY(other.isActiveWindow());
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    QCOMPARE(f.SelectedTile, TileNumber(12));

    // One of the program's own modal dialogs closing is one.
    QVERIFY(quarnell::testing::InDialog<QDialog>(
        [&] { game.Press(f.btnAbout); },
        [&](QDialog&) { f.picBoard->Image().Clear(RGB(1, 2, 3)); }));
    QCOMPARE(game.OnScreen().pixel(300, 200), qRgb(1, 2, 3));  // refreshed, not drawn anew
    QCOMPARE(f.SelectedTile, TileNumber(-1));
    QVERIFY(f.FormReady);
  }

  void settingTheListsTextRaisesItsEventAtOnce() {
    Game game;
    QVERIFY(game.Start());
    struct Case {
      SortedList* list;
      QString text;
    };
    // Neither text is the one start-up chose, "Default" and "MahJongg", so each SetText is a real
    // change.
    const Case cases[] = {{game.form.cmbPattern, "Hole"}, {game.form.cmbTileSet, "Icons"}};
    for (const Case& c : cases) {
      int raised = 0;
      QString seen;
      auto connection = connect(c.list, &SortedList::Click, [&] {
        ++raised;
        seen = c.list->Text();
      });
      c.list->SetText(c.text);
      QCOMPARE(raised, 1);  // inside SetText, already showing the new text
      QCOMPARE(seen, c.text);
      // The lambda refers to this pass's raised and seen, so it has to be disconnected before they
      // go out of scope.
      disconnect(connection);
    }
  }

  void addingItemsChoosesNothing() {
    SortedList list;
    int raised = 0;
    connect(&list, &SortedList::Click, [&] { ++raised; });
    // Unsorted and in mixed case on purpose: by character code "Castle" and "Mountain" would come
    // before "block", while the expected order ignores case.
    for (const char* item : {"Mountain", "block", "Castle", "great wall"}) list.AddItem(item);
    QCOMPARE(raised, 0);
    QCOMPARE(list.Text(), QString());
    QCOMPARE(Items(list), (QStringList{"block", "Castle", "great wall", "Mountain"}));
    list.SetText("Castle");
    // "Castle" moves from index 1 to index 2 here. The single Click counted below belongs to the
    // SetText before, so the move must raise none.
    list.AddItem("Aardvark");  // the item shown stays the same
    QCOMPARE(list.Text(), QString("Castle"));
    QCOMPARE(raised, 1);
  }

  void userChoosingAnotherItemRaisesTheEvent() {
    SortedList list;
    for (const char* item : {"Block", "Castle", "Checkers"}) list.AddItem(item);
    // Chosen before the connection is made, so its Click is not counted. Down then goes one item
    // further, to "Checkers".
    list.SetText("Castle");
    int raised = 0;
    connect(&list, &SortedList::Click, [&] { ++raised; });
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.Text(), QString("Checkers"));
    QCOMPARE(raised, 1);
    emit list.activated(list.currentIndex());  // the item already shown, chosen again
    QCOMPARE(raised, 1);
  }
};

const quarnell::testing::Suite<FrmMainStartupTest> kFrmMainStartupTest;
#include "FrmMainStartupTest.moc"
