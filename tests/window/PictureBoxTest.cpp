// The board surface: its border, its kept image and its mouse-up event.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "tests/window/EventCounter.h"
#include "tests/window/Suite.h"
#include "window/PictureBox.h"

using namespace quarnell;

namespace {

// Every pixel of the kept image a colour of its own.
void FillNumbered(Surface& s, int salt) {
  // Neighbouring pixels get different numbers, so an image shifted by a row or column is noticed.
  // With salt 1, pixel (1, 1) gets 7919 + 104729 + 1 = 112649.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixelAt(x, y, static_cast<Pixel>((x * 7919 + y * 104729 + salt) & 0xFFFFFF));
}

// How many pixels of the drawing area on screen differ from the kept image.
int Differences(PictureBox& box) {
  // The conversion gives every pixel a full alpha byte, so the values can be compared directly
  // with those of the kept image.
  const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Surface& kept = box.Image();
  int wrong = 0;
  // Pixel (0, 0) of the kept image lies at (2, 2) of the widget, inside the border.
  for (int y = 0; y < kept.Height(); ++y)
    for (int x = 0; x < kept.Width(); ++x)
      if (shown.pixel(x + 2, y + 2) != kept.PixelAt(x, y)) ++wrong;
  return wrong;
}

}  // namespace

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void drawingAreaIsTheInsideOfATwoPixelBorder_data() {
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("inside");
    // Two pixels go on each side: 586 - 4 = 582 and 381 - 4 = 377.
    QTest::newRow("board") << QSize(586, 381) << QSize(582, 377);
    QTest::newRow("small") << QSize(5, 9) << QSize(1, 5);
    QTest::newRow("border only") << QSize(4, 4) << QSize(0, 0);
    // The inside stops at zero; 0 - 4 must not turn into a negative size.
    QTest::newRow("none") << QSize(0, 0) << QSize(0, 0);
  }
  void drawingAreaIsTheInsideOfATwoPixelBorder() {
    QFETCH(QSize, outer);
    QFETCH(QSize, inside);
    PictureBox box;
    box.SetOuterSize(outer.width(), outer.height());
    QCOMPARE(box.size(), outer);
    QCOMPARE(box.Image().Width(), inside.width());
    QCOMPARE(box.Image().Height(), inside.height());
    // Skipped for the last two rows, which have no inside to compare.
    if (!inside.isEmpty()) QCOMPARE(box.contentsRect(), QRect(QPoint(2, 2), inside));
  }

  void showsExactlyTheKeptPixels() {
    PictureBox box;
    box.SetOuterSize(64, 40);
    FillNumbered(box.Image(), 1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(Differences(box), 0);
  }

  void borderIsTwoPixelsOnEachSide() {
    PictureBox box;
    box.SetOuterSize(30, 20);
    Surface& kept = box.Image();
    // The corners are inclusive: the inside is 26 x 16, so the fill runs from (0, 0) to (25, 15).
    kept.FillBox(0, 0, kept.Width() - 1, kept.Height() - 1, RGB(255, 0, 255));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= 2 && x < 28 && y >= 2 && y < 18;
        // Comparing the two truth values checks both ways: no fill colour in the border, and no
        // border colour inside.
        QCOMPARE(shown.pixel(x, y) == magenta, inside);
      }
  }

  void borderHasNoGapsOnAScaledScreen() {
    PictureBox box;
    box.SetOuterSize(31, 21);
    for (const double scale : {1.5, 2.0}) {
      // Odd sizes put edges between device pixels at scale 1.5: 31 * 1.5 = 46.5, cut to 46.
      QImage shown(QSize(int(31 * scale), int(21 * scale)), QImage::Format_RGB32);
      shown.setDevicePixelRatio(scale);
      shown.fill(Qt::magenta);
      // DrawChildren alone leaves out the window background, so a pixel that the box does not
      // paint itself stays magenta.
      box.render(&shown, {}, {}, QWidget::DrawChildren);
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) QVERIFY(shown.pixelColor(x, y) != Qt::magenta);
    }
  }

  void refreshRepaintsAtOnce() {
    PictureBox box;
    box.SetOuterSize(40, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Counting starts once the window is exposed, so the paints of its first showing are left out.
    quarnell::testing::EventCounter paints(&box, QEvent::Paint);
    FillNumbered(box.Image(), 2);  // drawn into the kept image only
    box.Refresh();
    // No event loop has run since Refresh, so the paint must have happened inside it. The count
    // comes before Differences, whose grab causes a paint of its own.
    QCOMPARE(paints.count, 1);
    QCOMPARE(Differences(box), 0);
  }

  void repaintsByItselfAfterASizeChange() {
    PictureBox box;
    box.SetOuterSize(40, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    quarnell::testing::EventCounter paints(&box, QEvent::Paint);
    box.SetOuterSize(70, 50);
    QCOMPARE(box.Image().Width(), 66);
    QCOMPARE(box.Image().Height(), 46);
    // Filled before the event loop runs again, so the paint still to come has the new pixels to
    // show.
    FillNumbered(box.Image(), 3);
    // Nothing calls Refresh here. The paint is delivered later by the event loop, so it is waited
    // for.
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(Differences(box), 0);
  }

  void mouseUpReportsDrawingAreaPixels_data() {
    QTest::addColumn<QPointF>("at");  // in the widget
    QTest::addColumn<int>("button");
    QTest::newRow("left, whole") << QPointF(12, 7) << int(Qt::LeftButton);
    // Fractions are kept: 12.5 - 2 = 10.5 and 7.25 - 2 = 5.25.
    QTest::newRow("right, fraction") << QPointF(12.5, 7.25) << int(Qt::RightButton);
    // A release on the border is still reported, with negative positions: 0.75 - 2 = -1.25 and 1 -
    // 2 = -1.
    QTest::newRow("on the border") << QPointF(0.75, 1) << int(Qt::MiddleButton);
  }
  void mouseUpReportsDrawingAreaPixels() {
    QFETCH(QPointF, at);
    QFETCH(int, button);
    PictureBox box;
    box.SetOuterSize(60, 40);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &PictureBox::MouseUp);
    const auto b = Qt::MouseButton(button);
    const auto m = Qt::ShiftModifier;
    // The events are built by hand because QTest::mouseClick takes whole pixels and could not
    // carry the fractions.
    QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), b, b, m);
    // The buttons still held are those after the event, so a release names its button but lists
    // none as down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), b, Qt::NoButton, m);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(spy.count(), 0);  // only the release is reported
    QApplication::sendEvent(&box, &release);
    QCOMPARE(spy.count(), 1);
    const QList<QVariant> args = spy.takeFirst();
    QCOMPARE(args[0].toDouble(), at.x() - 2);
    QCOMPARE(args[1].toDouble(), at.y() - 2);
  }
};

const quarnell::testing::Suite<PictureBoxTest> kPictureBoxTest;
#include "PictureBoxTest.moc"
