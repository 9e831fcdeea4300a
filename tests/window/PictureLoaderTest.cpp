// Pictures from files and from the built-in resources.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "window/HiddenPictures.h"
#include "window/QtPictureLoader.h"

using namespace quarnell;

namespace {

// A 3 x 2 GIF: red, blue, blue over red, blue, green.
const unsigned char kTinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00,
                                  0xf1, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00,
                                  0x00, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
                                  0x02, 0x00, 0x00, 0x02, 0x03, 0x84, 0x64, 0x51, 0x00, 0x3b};

// Lowest byte first, as both file formats store their numbers: 32768 becomes the bytes 0 and 128.
QByteArray Le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
QByteArray Le32(qint64 v) { return Le16(int(v & 0xFFFF)) + Le16(int((v >> 16) & 0xFFFF)); }

// The headers of a 24-bit bitmap of w x h pixels, with no pixel data after.
QByteArray BitmapHeaders(int w, int h) {
  // Bitmap rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and are stored as
  // 12.
  const qint64 row = (qint64(w) * 3 + 3) / 4 * 4;
  // 54 is the length of both headers, 14 + 40 bytes, and therefore also the place where the pixels
  // would start.
  return "BM" + Le32(54 + row * h) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h) + Le16(1) +
         Le16(24) + Le32(0) + Le32(row * h) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
}

// The start of a GIF whose logical screen and image are w x h pixels.
QByteArray GifHeaders(int w, int h) {
  return "GIF89a" + Le16(w) + Le16(h) + QByteArray("\x80\x00\x00", 3) +
         QByteArray("\x00\x00\x00\xff\xff\xff", 6) + ',' + Le16(0) + Le16(0) + Le16(w) + Le16(h) +
         QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
}

// JPEG does not keep colours exactly, so each channel may be off by 8. Red is taken from the
// lowest byte, as RGB() stores it.
bool Near(std::int32_t colour, int r, int g, int b) {
  return std::abs((colour & 0xFF) - r) <= 8 && std::abs(((colour >> 8) & 0xFF) - g) <= 8 &&
         std::abs(((colour >> 16) & 0xFF) - b) <= 8;
}

}  // namespace

class PictureLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsBitmapGifAndJpeg_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("bitmap") << "BMP";
    QTest::newRow("GIF") << "GIF";
    QTest::newRow("JPEG") << "JPEG";
  }
  void readsBitmapGifAndJpeg() {
    QFETCH(QString, format);
    const QString path = dir.path() + "/picture." + format.toLower();
    if (format == "GIF") {
      // Written from ready-made bytes because Qt reads GIF files but does not write them.
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(reinterpret_cast<const char*>(kTinyGif), sizeof kTinyGif);
    } else {
      // Builds the same picture as the GIF, so that the bitmap and the GIF share the exact checks
      // below.
      QImage image(3, 2, QImage::Format_RGB32);
      image.fill(Qt::blue);
      image.setPixel(0, 0, qRgb(255, 0, 0));
      image.setPixel(0, 1, qRgb(255, 0, 0));
      image.setPixel(2, 1, qRgb(0, 255, 0));
      // Each pixel grows to 16 x 16, which keeps a block's middle clear of the blurring JPEG
      // causes at colour edges.
      if (format == "JPEG") image = image.scaled(48, 32);  // blocks of one colour
      QVERIFY(image.save(path, format.toLatin1(), 100));
    }
    QtPictureLoader loader;
    Surface s(1, 1);
    QVERIFY(loader.LoadPicture(path.toStdString(), s));
    if (format == "JPEG") {
      QCOMPARE(s.Width(), 48);
      QCOMPARE(s.Height(), 32);
      // The three points are the middles of enlarged pixels: (8, 8) of (0, 0), (24, 8) of (1, 0)
      // and (40, 24) of (2, 1).
      QVERIFY(Near(s.ColourAt(8, 8), 255, 0, 0));
      QVERIFY(Near(s.ColourAt(24, 8), 0, 0, 255));
      QVERIFY(Near(s.ColourAt(40, 24), 0, 255, 0));
    } else {
      QCOMPARE(s.Width(), 3);
      QCOMPARE(s.Height(), 2);
      QCOMPARE(s.ColourAt(0, 0), RGB(255, 0, 0));
      QCOMPARE(s.ColourAt(1, 0), RGB(0, 0, 255));
      QCOMPARE(s.ColourAt(0, 1), RGB(255, 0, 0));
      QCOMPARE(s.ColourAt(2, 1), RGB(0, 255, 0));
    }
  }

  void filesWithoutAPictureGiveNone_data() {
    QTest::addColumn<QString>("name");  // empty: the empty path
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty path") << "" << QByteArray();
    QTest::newRow("missing") << "missing.bmp" << QByteArray();
    QTest::newRow("folder") << "." << QByteArray();
    QTest::newRow("text") << "notes.jpg" << QByteArray("not a picture at all\n");
    QTest::newRow("empty file") << "empty.gif" << QByteArray("");
    // Only 30 of the 54 header bytes are kept.
    QTest::newRow("damaged bitmap") << "damaged.bmp" << BitmapHeaders(4, 4).left(30);
    QTest::newRow("damaged GIF") << "damaged.gif" << QByteArray("GIF89a\x03\x00", 8);
    QTest::newRow("damaged JPEG") << "damaged.jpg"
                                  << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10);
    // One more than the longest side that largestAcceptedSide reads.
    QTest::newRow("wider than 32767") << "wide.bmp" << BitmapHeaders(32768, 1);
    QTest::newRow("higher than 32767") << "high.gif" << GifHeaders(1, 40000);
    // 65535 is the largest number the 16-bit size fields of a GIF can hold.
    QTest::newRow("largest GIF") << "huge.gif" << GifHeaders(65535, 65535);
    // Each side is below 32767, but together they make 400 million pixels.
    QTest::newRow("too large for memory") << "big.bmp" << BitmapHeaders(20000, 20000);
  }
  void filesWithoutAPictureGiveNone() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QString path;
    if (!name.isEmpty()) {
      path = dir.path() + "/" + name;
      // A null array means that no file is written. The "empty file" row passes "", which is empty
      // but not null, so a file of zero bytes is made.
      if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
      }
    }
    QtPictureLoader loader;
    // Starts out filled, so the check for Empty proves that a failed load clears the old picture
    // and does not leave it standing.
    Surface s(5, 5, RGB(1, 2, 3));
    QVERIFY(!loader.LoadPicture(path.toStdString(), s));
    QVERIFY(s.Empty());
  }

  void largestAcceptedSide() {
    // 32767 x 2 is within both limits and is read.
    QImage image(32767, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const QString path = dir.path() + "/long.bmp";
    QVERIFY(image.save(path));
    QtPictureLoader loader;
    Surface s;
    QVERIFY(loader.LoadPicture(path.toStdString(), s));
    QCOMPARE(s.Width(), 32767);
    // The last pixel of the second row, so the full width of both rows must have arrived.
    QCOMPARE(s.ColourAt(32766, 1), RGB(10, 20, 30));
  }

  void missingBuiltInPictureIsAnEmptySurface() {
    // A wrong name is reported only through the empty result, so callers have to look at that.
    QVERIFY(BuiltInPicture(":/pictures/NoSuchPicture.png").Empty());
  }

  void imagePixelsBecomeSurfacePixels() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 255));
    image.setPixel(1, 0, qRgba(1, 2, 3, 255));
    Surface s;
    QVERIFY(SurfaceFromImage(image, s));
    QCOMPARE(s.ColourAt(0, 0), RGB(200, 100, 50));
    // The two layouts differ: PixelAt has alpha on top and blue lowest, ColourAt has red lowest.
    // The colour 1, 2, 3 is 0xFF010203 as a pixel and 0x030201 as a colour.
    QCOMPARE(s.PixelAt(1, 0), Pixel(0xFF010203));
    // A null image counts as success and empties the surface, which still held two pixels from the
    // call before.
    QVERIFY(SurfaceFromImage(QImage(), s));
    QVERIFY(s.Empty());
  }

 private:
  // Shared by all tests, so the file names have to differ between them; it is deleted together
  // with the test object.
  QTemporaryDir dir;
};

QTEST_MAIN(PictureLoaderTest)
#include "PictureLoaderTest.moc"
