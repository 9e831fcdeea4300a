// The controls of the main window and how it lays them out for its size.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/Grid.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

using namespace quarnell;
using quarnell::testing::Game;

// Checks the main window at its first size, after resizing and after minimising. Qt Test calls
// init() before each test function and data row, so each gets a window of its own, and skips the
// test if init() fails. The expected numbers are written out, and many follow from the first
// drawing area of 582 x 377.
class FrmMainLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    game = std::make_unique<Game>();
    QVERIFY(game->Start());
  }
  void cleanup() { game.reset(); }

  void firstShowing() {
    frmMain& f = game->form;
    QCOMPARE(f.windowTitle(), QString("Quarnell Tiles"));
    QCOMPARE(f.size(), QSize(601, 460));
    QCOMPARE(f.minimumSize(), QSize(0, 0));
    QCOMPARE(f.picBoard->geometry(), QRect(8, 48, 586, 381));
    // The frame takes 2 pixels on each side, so the outer 586 x 381 leaves 582 x 377 to draw on,
    // and the image has just that size.
    QCOMPARE(f.picBoard->contentsRect(), QRect(2, 2, 582, 377));
    QCOMPARE(f.picBoard->Image().Width(), 582);
    QCOMPARE(f.picBoard->Image().Height(), 377);
    QCOMPARE(f.Label4->geometry(), QRect(8, 432, 505, 25));
    QCOMPARE(f.btnAbout->geometry(), QRect(521, 432, 73, 25));
    for (QLabel* l : {f.Label1, f.lblTiles, f.Label2, f.lblMatch, f.Label3, f.lblTime})
      QCOMPARE(l->y(), 438);
  }

  void boardIsCentredInTheDrawingArea() {
    // "Default" spans 10 x 7 faces of 37 x 43: (582 - 370) / 2, (377 - 301) / 2.
    QCOMPARE(game->board.OriginX, std::int16_t(106));
    QCOMPARE(game->board.OriginY, std::int16_t(38));
    // Every tile on the board stands at its cell's place under that origin.
    for (int i = 1; i <= kTileCount; ++i) {
      const TileData& t = game->board.Tiles[i];
      // Each layer shifts a tile 4 pixels right and 4 up. Cell (2, 1) on layer 1 gives x = 106 +
      // 74 + 4 = 184 and y = 38 + 43 - 4 = 77.
      QCOMPARE(int(t.ScreenX), 106 + 37 * t.GridX + 4 * t.Layer);
      QCOMPARE(int(t.ScreenY), 38 + 43 * t.GridY - 4 * t.Layer);
    }
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    auto row = [](const char* name, const char* kind, QRect place, const char* text,
                  const char* tooltip) {
      // The values must be streamed in the order of the addColumn calls above.
      QTest::newRow(name) << name << kind << place << text << tooltip;
    };
    row("Label8", "box", {8, 8, 113, 33}, "", "");
    row("btnNew", "picture", {16, 12, 25, 25}, "", "New Game");
    row("btnHint", "picture", {52, 12, 25, 25}, "", "Hint");
    row("btnBack", "picture", {88, 12, 25, 25}, "", "Undo");
    row("Label5", "label", {150, 6, 81, 17}, "Tile Layout:", "");
    row("cmbPattern", "list", {150, 22, 89, 21}, "Default", "");
    row("Label6", "label", {262, 6, 57, 17}, "Play Mode:", "");
    row("chkEasy", "check", {262, 22, 49, 17}, "Easy", "");
    row("Label7", "label", {342, 6, 65, 17}, "Tile Set:", "");
    row("cmbTileSet", "list", {342, 22, 81, 21}, "MahJongg", "");
    row("Label9", "box", {448, 8, 41, 33}, "", "");
    row("btnBackground", "picture", {456, 12, 25, 25}, "", "Background Colour / Image");
    row("Label10", "box", {516, 8, 77, 33}, "", "");
    row("btnSound", "picture", {524, 12, 25, 25}, "", "Sound Fx On");
    row("btnNoSound", "picture", {560, 12, 25, 25}, "", "Sound Fx Off");
    row("Label4", "box", {8, 432, 505, 25}, "", "");
    row("Label1", "label", {16, 438, 25, 17}, "Tiles:", "");
    row("lblTiles", "label", {48, 438, 33, 17}, "144", "");
    row("Label2", "label", {112, 438, 49, 17}, "Matches:", "");
    // A null text, unlike an empty one, tells controls() to leave the label's text unchecked.
    row("lblMatch", "label", {160, 438, 33, 17}, nullptr, "");
    row("Label3", "label", {240, 438, 33, 17}, "Time:", "");
    row("lblTime", "label", {272, 438, 49, 17}, "", "");
    row("btnAbout", "button", {521, 432, 73, 25}, "About", "");
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    auto* c = game->form.findChild<QWidget*>(name);
    QVERIFY(c != nullptr);
    QCOMPARE(c->geometry(), place);
    QCOMPARE(c->toolTip(), tooltip);
    QVERIFY(c->isVisible());
    // qobject_cast gives null for a widget of another class, so each branch checks the class
    // before it uses the pointer. Boxes and plain labels are both QLabel and differ in their
    // frame.
    if (kind == "box" || kind == "label") {
      auto* l = qobject_cast<QLabel*>(c);
      QVERIFY(l != nullptr);
      QVERIFY(l->autoFillBackground());  // opaque
      QCOMPARE(l->frameShape(), kind == "box" ? QFrame::Box : QFrame::NoFrame);
      if (!text.isNull()) QCOMPARE(l->text(), text);
    } else if (kind == "picture" || kind == "button") {
      auto* b = qobject_cast<QPushButton*>(c);
      QVERIFY(b != nullptr);
      QCOMPARE(b->text(), text);
    } else if (kind == "list") {
      auto* l = qobject_cast<SortedList*>(c);
      QVERIFY(l != nullptr);
      QVERIFY(!l->isEditable());
      QCOMPARE(l->Text(), text);
    } else {
      auto* b = qobject_cast<QCheckBox*>(c);
      QVERIFY(b != nullptr);
      QCOMPARE(b->text(), text);
    }
  }

  // childAt returns the topmost child at a point, so this tests the stacking order: a box raised
  // above its controls would be returned in their place.
  void boxesLieBeneathTheirControls() {
    frmMain& f = game->form;
    struct Case {
      QWidget* box;
      QList<QWidget*> above;
    };
    const Case cases[] = {
        {f.Label8, {f.btnNew, f.btnHint, f.btnBack}},
        {f.Label9, {f.btnBackground}},
        {f.Label10, {f.btnSound, f.btnNoSound}},
        {f.Label4, {f.Label1, f.lblTiles, f.Label2, f.lblMatch, f.Label3, f.lblTime}},
    };
    // The point 3 pixels in from a box's corner is free, since the first control stands 8 pixels
    // from the left edge: Label8 starts at x = 8 and btnNew at 16.
    for (const Case& c : cases) {
      for (QWidget* w : c.above) {
        const QPoint centre = w->geometry().center();
        QCOMPARE(f.childAt(centre), w);
      }
      // Where nothing stands on it, the box itself shows.
      QCOMPARE(f.childAt(c.box->geometry().topLeft() + QPoint(3, 3)), c.box);
    }
  }

  void boardShowsTheKeptImageOnGreen() {
    PictureBox& box = *game->form.picBoard;
    Surface& kept = game->board.Window.picBoard();
    // The same object, not an equal one: the engine draws straight into the widget's image.
    QCOMPARE(&kept, &box.Image());
    // In a colour value red is the low byte and green the next, so 32768 = 128 * 256 is green at
    // 128.
    QCOMPARE(kept.ColourAt(0, 0), 32768);  // the background of a first run
    QCOMPARE(kept.ColourAt(581, 376), 32768);
    // Format_RGB32 has an alpha of 255 throughout, so whole pixel values can be compared. The grab
    // includes the frame, hence the + 2 below.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < kept.Height(); ++y)
      for (int x = 0; x < kept.Width(); ++x)
        if (shown.pixel(x + 2, y + 2) != kept.PixelAt(x, y)) ++wrong;
    QCOMPARE(wrong, 0);
  }

  void hiddenPicturesAndButtonPictures() {
    frmMain& f = game->form;
    struct Holder {
      const Surface* surface;
      QSize size;
    };
    const Holder holders[] = {
        {&f.TileSet.Image(), {339, 246}},
        {&f.TileSet2.Image(), {339, 232}},
        {&f.TileSet3.Image(), {339, 233}},
        {&f.TileSet4.Image(), {339, 231}},
        {&f.picMask, {41, 47}},
        {&f.picPaint, {41, 47}},
    };
    for (const Holder& h : holders)
      QCOMPARE(QSize(h.surface->Width(), h.surface->Height()), h.size);
    QVERIFY(f.picSkin == nullptr);
    // The tile body images are the blocks of the "MahJongg" picture.
    int wrong = 0;
    for (int y = 0; y < 47; ++y)
      for (int x = 0; x < 41; ++x) {
        // Mask and side are 41 x 47 blocks at (297, 182) and (297, 132); the last mask pixel (40,
        // 46) comes from (337, 228).
        if (f.picMask.PixelAt(x, y) != f.TileSet.Image().PixelAt(297 + x, 182 + y)) ++wrong;
        if (f.picPaint.PixelAt(x, y) != f.TileSet.Image().PixelAt(297 + x, 132 + y)) ++wrong;
      }
    QCOMPARE(wrong, 0);

    QVERIFY(!f.windowIcon().isNull());
    struct Button {
      QPushButton* button;
      QSize picture;
    };
    const Button buttons[] = {{f.btnNew, {16, 16}},   {f.btnHint, {16, 16}},
                              {f.btnBack, {16, 16}},  {f.btnBackground, {15, 14}},
                              {f.btnSound, {16, 16}}, {f.btnNoSound, {16, 16}}};
    for (const Button& b : buttons) {
      QVERIFY(!b.button->icon().isNull());
      QCOMPARE(b.button->iconSize(), b.picture);
      QVERIFY(b.button->text().isEmpty());
      // The button shows through the grey ground.
      const QImage picture = b.button->icon().pixmap(b.picture).toImage();
      // Samples row 7 of the last column, which is transparent in each picture but the background
      // button's. The width is read from the picture itself, as an icon may return another size
      // than asked.
      QCOMPARE(picture.pixelColor(picture.width() - 1, 7).alpha(),
               b.button == f.btnBackground ? 255 : 0);
    }
  }

  void timerTicksEverySecond() {
    QCOMPARE(game->form.Timer1->interval(), 1000);
    // A coarse timer, Qt's default, may stray by 5 percent, which is 50 ms at this interval.
    QCOMPARE(game->form.Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(game->form.Timer1->isActive());
  }

  // The rows follow a few rules. For a client of w x h the board is max(0, w - 15) by max(0, h -
  // 79), Label4 is max(0, w - 96) wide, btnAbout starts at the board's width less 65, and the
  // status row lies at max(h, 24) - 28 with its labels 6 lower. Width 95 gives 80 for the board, 0
  // for Label4 and 80 - 65 = 15 for btnAbout.
  void clampsOfSmallClientAreas_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("board");  // picBoard's outer size
    QTest::addColumn<int>("label4Width");
    QTest::addColumn<int>("aboutLeft");
    QTest::addColumn<int>("statusTop");  // top of Label4 and btnAbout
    QTest::addColumn<int>("labelsTop");  // top of the six status labels
    QTest::newRow("601 x 460") << QSize(601, 460) << QSize(586, 381) << 505 << 521 << 432 << 438;
    // The sizes stand on both sides of each limit: Label4 reaches zero at width 96 and the board
    // at 15; the board's height reaches zero at 79, and the status row stops moving at 24.
    QTest::newRow("width 97") << QSize(97, 460) << QSize(82, 381) << 1 << 17 << 432 << 438;
    QTest::newRow("width 96") << QSize(96, 460) << QSize(81, 381) << 0 << 16 << 432 << 438;
    QTest::newRow("width 95") << QSize(95, 460) << QSize(80, 381) << 0 << 15 << 432 << 438;
    QTest::newRow("width 16") << QSize(16, 460) << QSize(1, 381) << 0 << -64 << 432 << 438;
    QTest::newRow("width 15") << QSize(15, 460) << QSize(0, 381) << 0 << -65 << 432 << 438;
    QTest::newRow("width 9") << QSize(9, 460) << QSize(0, 381) << 0 << -65 << 432 << 438;
    QTest::newRow("height 80") << QSize(601, 80) << QSize(586, 1) << 505 << 521 << 52 << 58;
    QTest::newRow("height 79") << QSize(601, 79) << QSize(586, 0) << 505 << 521 << 51 << 57;
    QTest::newRow("height 78") << QSize(601, 78) << QSize(586, 0) << 505 << 521 << 50 << 56;
    QTest::newRow("height 25") << QSize(601, 25) << QSize(586, 0) << 505 << 521 << -3 << 3;
    QTest::newRow("height 24") << QSize(601, 24) << QSize(586, 0) << 505 << 521 << -4 << 2;
    QTest::newRow("height 10") << QSize(601, 10) << QSize(586, 0) << 505 << 521 << -4 << 2;
    QTest::newRow("15 x 24") << QSize(15, 24) << QSize(0, 0) << 0 << -65 << -4 << 2;
  }
  void clampsOfSmallClientAreas() {
    QFETCH(QSize, client);
    QFETCH(QSize, board);
    QFETCH(int, label4Width);
    QFETCH(int, aboutLeft);
    QFETCH(int, statusTop);
    QFETCH(int, labelsTop);
    frmMain& f = game->form;
    f.resize(client);
    // The resize event may arrive later, so the first check polls; the rest then see the finished
    // layout.
    QTRY_COMPARE(f.picBoard->size(), board);
    QCOMPARE(f.size(), client);
    QCOMPARE(f.picBoard->pos(), QPoint(8, 48));
    // The frame's 4 pixels come off here too, so a board 1 wide has an image of width 0, not -3.
    QCOMPARE(f.picBoard->Image().Width(), std::max(0, board.width() - 4));
    QCOMPARE(f.picBoard->Image().Height(), std::max(0, board.height() - 4));
    QCOMPARE(f.Label4->geometry(), QRect(8, statusTop, label4Width, 25));
    QCOMPARE(f.btnAbout->geometry(), QRect(aboutLeft, statusTop, 73, 25));
    const int lefts[] = {16, 48, 112, 160, 240, 272};
    int i = 0;
    for (QLabel* l : {f.Label1, f.lblTiles, f.Label2, f.lblMatch, f.Label3, f.lblTime})
      QCOMPARE(l->pos(), QPoint(lefts[i++], labelsTop));
    // The toolbar never moves.
    QCOMPARE(f.btnNoSound->geometry(), QRect(560, 12, 25, 25));
  }

  void resizeRecentresAndClearsTheSelection() {
    frmMain& f = game->form;
    // Any tile will do, so long as it differs from the -1 that the new layout must leave.
    f.SelectedTile = 7;
    // The extra 19 is 15 beside the board and 4 of frame, the extra 83 is 79 and 4. The origin is
    // then (469 - 370) / 2 = 49.5 across and (309 - 301) / 2 = 4 down.
    f.resize(469 + 19, 309 + 83);  // a drawing area of 469 x 309
    QTRY_COMPARE(f.picBoard->Image().Width(), 469);
    QCOMPARE(f.picBoard->Image().Height(), 309);
    QCOMPARE(game->board.OriginX, std::int16_t(49));  // the floor of 49.5
    QCOMPARE(game->board.OriginY, std::int16_t(4));
    QCOMPARE(f.SelectedTile, TileNumber(-1));
  }

  void minimiseAndRestoreLayOutAnew() {
    frmMain& f = game->form;
    f.showMinimized();
    QTRY_VERIFY(f.isMinimized());
    // A minimised window is laid out as for the smallest client area, with the same numbers as the
    // 15 x 24 row above.
    QCOMPARE(f.picBoard->size(), QSize(0, 0));
    QCOMPARE(f.btnAbout->pos(), QPoint(-65, -4));
    // Set while minimised, so that the -1 below can only come from restoring.
    f.SelectedTile = 3;
    f.showNormal();
    QTRY_VERIFY(!f.isMinimized());
    QCOMPARE(f.picBoard->size(), QSize(586, 381));
    QCOMPARE(f.btnAbout->pos(), QPoint(521, 432));
    QCOMPARE(game->board.OriginX, std::int16_t(106));
    QCOMPARE(f.SelectedTile, TileNumber(-1));
  }

 private:
  std::unique_ptr<Game> game;
};

const quarnell::testing::Suite<FrmMainLayoutTest> kFrmMainLayoutTest;
#include "FrmMainLayoutTest.moc"
