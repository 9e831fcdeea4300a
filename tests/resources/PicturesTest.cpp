// Sizes and transparency of every embedded picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "resources/Resources.h"

namespace {

struct PictureCase {
  const char* resource;
  int width;
  int height;
};

// Drives both the size test and the opacity test, so a picture added here is covered by the two.
const PictureCase kPictures[] = {
    {"TileSet", 339, 246},    {"TileSet2", 339, 232},    {"TileSet3", 339, 233},
    {"TileSet4", 339, 231},   {"btnNew", 16, 16},        {"btnHint", 16, 16},
    {"btnBack", 16, 16},      {"btnBackground", 15, 14}, {"btnSound", 16, 16},
    {"btnNoSound", 16, 16},   {"WindowIcon", 16, 16},    {"AboutIcon", 32, 32},
    {"AboutBanner", 309, 91},
};

// One common pixel format lets the tests compare colours and alpha however a picture is stored. A
// picture that fails to load stays null through the conversion.
QImage Load(const char* resource) {
  return quarnell::PictureResource(resource).convertToFormat(QImage::Format_ARGB32);
}

TEST(Pictures, EachLoadsWithItsSize) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.resource);
    const QImage image = Load(c.resource);
    // Ends the whole test at the first picture that fails to load; the size checks below let the
    // loop go on.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
  }
}

TEST(Pictures, AllButTheWindowIconAreOpaque) {
  for (const PictureCase& c : kPictures) {
    if (QString(c.resource) == "WindowIcon") continue;
    SCOPED_TRACE(c.resource);
    // A null image has no pixels to count, so a failed load is left to EachLoadsWithItsSize.
    const QImage image = Load(c.resource);
    int transparent = 0;
    // Counts partly transparent pixels too, as each alpha below 255 adds one.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) transparent += qAlpha(image.pixel(x, y)) != 255;
    EXPECT_EQ(transparent, 0);
  }
}

// The small tile stands in a transparent surround: its corners show through,
// its middle does not.
TEST(Pictures, WindowIconHasATransparentSurround) {
  const QImage icon = Load("WindowIcon");
  ASSERT_FALSE(icon.isNull());
  for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(qAlpha(icon.pixel(8, 8)), 255);
}

// The About icon fills its corners with the green ground.
TEST(Pictures, AboutIconCornersAreGreen) {
  const QImage icon = Load("AboutIcon");
  ASSERT_FALSE(icon.isNull());
  for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
    // QColor made from a QRgb drops the alpha, so this compares colour alone;
    // AllButTheWindowIconAreOpaque covers the opacity.
    EXPECT_EQ(QColor(icon.pixel(corner)), QColor(9, 130, 4)) << corner.x() << "," << corner.y();
  }
}

// The toolbar pictures stand on the grey of a button face; the background
// button is a framed landscape instead.
TEST(Pictures, ToolbarButtonsStandOnButtonGrey) {
  for (const char* resource : {"btnNew", "btnHint", "btnBack", "btnSound", "btnNoSound"}) {
    SCOPED_TRACE(resource);
    const QImage image = Load(resource);
    ASSERT_FALSE(image.isNull());
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        grey += QColor(image.pixel(x, y)) == QColor(192, 192, 192);
    // At least a quarter of the picture: 64 of the 256 pixels of a 16 by 16 button.
    EXPECT_GE(grey, image.width() * image.height() / 4);
  }
}

TEST(Pictures, BackgroundButtonHasABlackFrame) {
  const QImage image = Load("btnBackground");
  ASSERT_FALSE(image.isNull());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Skips the inside and leaves the outermost ring, which is 54 of the 210 pixels at 15 by 14.
      if (x != 0 && y != 0 && x != image.width() - 1 && y != image.height() - 1) continue;
      EXPECT_EQ(QColor(image.pixel(x, y)), QColor(Qt::black)) << x << "," << y;
    }
}

}  // namespace
