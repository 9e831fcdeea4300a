/*
 * Writes picture files of many kinds into a temporary folder, loads them through PictureFiles and
 * checks size, colours or refusal. The helpers at the top build the bytes, either by encoding a
 * QImage or by putting headers together by hand where the size or the damage matters. Loads of
 * files go through the fixture's LoadPath, which also demands that nothing was written to stderr.
 * The last test covers SurfaceFromImage by itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdlib>

#include "desktop/Images.h"
#include "desktop/PictureFiles.h"
#include "resources/Resources.h"
#include "tests/support/Processes.h"

namespace quarnell {
namespace {

// A 3 x 2 GIF: red, blue, blue over red, blue, green.
const unsigned char kTinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00,
                                  0xf1, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00,
                                  0x00, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
                                  0x02, 0x00, 0x00, 0x02, 0x03, 0x84, 0x64, 0x51, 0x00, 0x3b};

// Low byte first, so 0x112 becomes 12 01. The masks make it work for negative numbers too:
// Le32(-2) gives FE FF FF FF, as a top-down bitmap needs for its height.
QByteArray Le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
QByteArray Le32(qint64 v) { return Le16(int(v & 0xFFFF)) + Le16(int((v >> 16) & 0xFFFF)); }

// The headers of a 24-bit bitmap of w x h pixels, with no pixel data after.
QByteArray BitmapHeaders(int w, int h) {
  // Rows of a bitmap are padded to a multiple of 4 bytes: 1 pixel takes 3 bytes and is stored in
  // 4, while 4 pixels take exactly 12.
  const qint64 row = (qint64(w) * 3 + 3) / 4 * 4;
  return "BM" + Le32(54 + row * h) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h) + Le16(1) +
         Le16(24) + Le32(0) + Le32(row * h) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
}

// The start of a GIF whose logical screen and image are w x h pixels.
QByteArray GifHeaders(int w, int h) {
  return "GIF89a" + Le16(w) + Le16(h) + QByteArray("\x80\x00\x00", 3) +
         QByteArray("\x00\x00\x00\xff\xff\xff", 6) + ',' + Le16(0) + Le16(0) + Le16(w) + Le16(h) +
         QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
}

// ColourAt keeps red in the lowest byte and blue in the third, the reverse of QRgb. The margin of
// 8 per channel allows for the loss in JPEG.
bool Near(std::int32_t colour, int r, int g, int b) {
  return std::abs((colour & 0xFF) - r) <= 8 && std::abs(((colour >> 8) & 0xFF) - g) <= 8 &&
         std::abs(((colour >> 16) & 0xFF) - b) <= 8;
}

QByteArray TinyGif() { return {reinterpret_cast<const char*>(kTinyGif), sizeof kTinyGif}; }

QByteArray Encoded(const QImage& image, const char* format) {
  QBuffer buffer;
  EXPECT_TRUE(image.save(&buffer, format, 100));
  return buffer.data();
}

// The colours of the tiny GIF, each as a block of side x side pixels.
QImage Blocks(int side) { return QImage::fromData(TinyGif()).scaled(3 * side, 2 * side); }

// A sound bitmap that is small on disk.
QByteArray BlankBitmap(int w, int h) {
  // One bit per pixel keeps even 8192 x 8192 pixels at 8 MiB on disk. Index 0 of the colour table
  // fills the image, so each pixel reads as (10, 20, 30).
  QImage image(w, h, QImage::Format_Mono);
  image.setColorTable({qRgb(10, 20, 30), qRgb(0, 0, 0)});
  image.fill(0);
  return Encoded(image, "BMP");
}

class PictureFilesTest : public ::testing::Test {
 protected:
  // Writes the bytes under the given name first; the file stays in dir, so a test can read it
  // again after the load.
  Picture Load(const QByteArray& bytes, const QString& name = "picture") {
    testing::WriteFile(dir.filePath(name), bytes);
    return LoadPath(dir.filePath(name));
  }
  Picture LoadPath(const QString& path) {
    ::testing::internal::CaptureStderr();
    Picture picture = PictureFiles().LoadPicture(path.toStdString());
    // Fetching the text also ends the capture. That has to happen on each load, because googletest
    // allows just one stderr capture at a time.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    return picture;
  }
  QTemporaryDir dir;
};

TEST_F(PictureFilesTest, ReadsBitmapGifAndJpegWhateverTheNameSays) {
  // The JPEG gets blocks of 16 pixels because its compression blurs colours across edges; the
  // other two are exact and need one pixel per colour.
  const std::pair<QByteArray, int> cases[] = {
      {Encoded(Blocks(1), "BMP"), 1}, {TinyGif(), 1}, {Encoded(Blocks(16), "JPEG"), 16}};
  for (const auto& [bytes, side] : cases) {
    SCOPED_TRACE(bytes.left(2).toHex().constData());
    const Picture p = Load(bytes, "Grün.gif");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(QSize(p->Width(), p->Height()), QSize(3 * side, 2 * side));
    // The points are the middles of three blocks. With side 16 they are (8, 8), (24, 8) and (40,
    // 24); with side 1 they are (0, 0), (1, 0) and (2, 1).
    EXPECT_TRUE(Near(p->ColourAt(side / 2, side / 2), 255, 0, 0));
    EXPECT_TRUE(Near(p->ColourAt(side * 3 / 2, side / 2), 0, 0, 255));
    EXPECT_TRUE(Near(p->ColourAt(side * 5 / 2, side * 3 / 2), 0, 255, 0));
  }
}

TEST_F(PictureFilesTest, ReadsABitmapStoredFromTheTopDown) {
  // The negative height marks the first stored row as the top one. Each row is blue, green, red
  // and one padding byte, so 1 2 3 0 reads as RGB(3, 2, 1).
  const Picture p = Load(BitmapHeaders(1, -2) + QByteArray("\1\2\3\0\4\5\6\0", 8));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ColourAt(0, 0), RGB(3, 2, 1));
  EXPECT_EQ(p->ColourAt(0, 1), RGB(6, 5, 4));
}

TEST_F(PictureFilesTest, DamagedFilesGiveNoPictureAndLogNothing) {
  // The last two have headers that promise far more than the file holds: 65535 is beyond the
  // longest side accepted, and 20000 x 20000 is within it but has too many pixels in total.
  const std::pair<const char*, QByteArray> cases[] = {
      {"notes.jpg", "not a picture at all\n"},
      {"empty.gif", ""},
      {"damaged.bmp", BitmapHeaders(4, 4).left(30)},
      {"damaged.gif", QByteArray("GIF89a\x03\x00", 8)},
      {"damaged.jpg", QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10)},
      {"cut.jpg", Encoded(Blocks(16), "JPEG").left(200)},
      {"huge.gif", GifHeaders(65535, 65535)},
      {"big.bmp", BitmapHeaders(20000, 20000)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(Load(bytes, name), nullptr) << name;
}

TEST_F(PictureFilesTest, OnlyTheRegularFileOfThatVeryNameIsRead) {
  // Opening a pipe that nobody writes to blocks, so a loader that did not look at the file type
  // first would hang here.
  ASSERT_EQ(mkfifo(qPrintable(dir.filePath("pipe.jpg")), 0600), 0);
  // A reader that tries further suffixes when a file is missing would find this one on being asked
  // for gone.jpg.
  testing::WriteFile(dir.filePath("gone.jpg.bmp"), BlankBitmap(2, 2));
  // Shows that the built-in picture exists, so the refusal of the resource path below is not just
  // a missing picture.
  ASSERT_FALSE(PictureResource("TileSet").isNull());
  for (const QString& path :
       {QString(), dir.path(), dir.filePath("pipe.jpg"), dir.filePath("gone.jpg"),
        QString("/dev/zero"), QString(":/pictures/TileSet.png")}) {
    EXPECT_EQ(LoadPath(path), nullptr) << qPrintable(path);
  }
}

TEST_F(PictureFilesTest, SoundFilesAreReadUpToTheLimitsAndRefusedBeyond) {
  // Two limits, each tried at its edge: a side may have 32767 pixels, and the whole picture 8192 x
  // 8192 = 67,108,864. One more row or column is refused.
  const std::tuple<int, int, bool> cases[] = {{32767, 2, true},   {32768, 2, false},
                                              {2, 32767, true},   {2, 32768, false},
                                              {8192, 8192, true}, {8192, 8193, false}};
  for (const auto& [w, h, read] : cases) {
    const Picture p = Load(BlankBitmap(w, h));
    ASSERT_EQ(p != nullptr, read) << w << " x " << h;
    if (p) {
      // The last pixel shows that the picture was read to its end and not just given its size.
      EXPECT_EQ(p->ColourAt(w - 1, h - 1), RGB(10, 20, 30));
    }
  }
}

TEST_F(PictureFilesTest, PhotosStandUprightInAllEightOrientations) {
  const QByteArray jpeg = Encoded(Blocks(16), "JPEG");
  for (int orientation = 1; orientation <= 8; ++orientation) {
    // A minimal little-endian Exif block with one entry, tag 0x112 for the orientation. The value
    // is a 16-bit number in a 4-byte field; in this byte order Le32 puts it in the right two
    // bytes.
    const QByteArray exif = QByteArray("Exif\0\0II*\0", 10) + Le32(8) + Le16(1) + Le16(0x112) +
                            Le16(3) + Le32(1) + Le32(orientation) + Le32(0);
    // The segment goes straight after the two bytes that start a JPEG. Its length counts its own
    // two length bytes: 32 + 2 = 34, which fits in the low byte after the fixed zero.
    const Picture p = Load(jpeg.left(2) + QByteArray("\xff\xe1\0", 3) + char(exif.size() + 2) +
                           exif + jpeg.mid(2));
    ASSERT_NE(p, nullptr);
    // Orientations 5 to 8 turn the picture by a quarter, so 48 x 32 becomes 32 x 48.
    EXPECT_EQ(p->Width(), orientation <= 4 ? 48 : 32);
    // Qt's own reader, told to apply the orientation, supplies the expected pixels from the file
    // that Load has just written.
    QImageReader reference(dir.filePath("picture"));
    reference.setAutoTransform(true);
    EXPECT_TRUE(ImageView(*p) == reference.read()) << "orientation " << orientation;
  }
}

TEST_F(PictureFilesTest, WhatIsTransparentShowsTheButtonFace) {
  QByteArray gif = TinyGif();
  gif[28] = 1;  // its first colour, red, is transparent
  const Picture p = Load(gif);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->PixelAt(0, 0), qRgb(192, 192, 192));
  // A pixel that is not transparent must keep its colour.
  EXPECT_EQ(p->PixelAt(1, 0), qRgb(0, 0, 255));
}

TEST(SurfaceFromImage, TakesThePixelsOverWithoutACopy) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.fill(qRgb(200, 100, 50));
  // Taken before the move, and with constBits, since bits() could detach the image and change the
  // address.
  const void* pixels = image.constBits();
  const Surface s = SurfaceFromImage(std::move(image));
  EXPECT_EQ(s.Bits(), pixels);
  EXPECT_EQ(s.ColourAt(1, 0), RGB(200, 100, 50));
  // An unknown name must end in an empty surface.
  EXPECT_TRUE(SurfaceFromImage(PictureResource("NoSuchPicture")).Empty());
}

}  // namespace
}  // namespace quarnell
