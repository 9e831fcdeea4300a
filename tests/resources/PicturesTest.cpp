// Sizes and transparency of every embedded picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "resources/Resources.h"

namespace {

struct PictureCase {
  const char* path;
  int width;
  int height;
};

const PictureCase kPictures[] = {
    {":/pictures/TileSet.png", 339, 246},      {":/pictures/TileSet2.png", 339, 232},
    {":/pictures/TileSet3.png", 339, 233},     {":/pictures/TileSet4.png", 339, 231},
    {":/pictures/btnNew.png", 16, 16},         {":/pictures/btnHint.png", 16, 16},
    {":/pictures/btnBack.png", 16, 16},        {":/pictures/btnBackground.png", 15, 14},
    {":/pictures/btnSound.png", 16, 16},       {":/pictures/btnNoSound.png", 16, 16},
    {":/pictures/WindowIcon.png", 16, 16},     {":/pictures/AboutIcon.png", 32, 32},
    {":/pictures/AboutBanner.png", 309, 91},
};

QImage Load(const char* path) {
  quarnell::InitResources();
  return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
}

TEST(Pictures, EachLoadsWithItsSize) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.path);
    const QImage image = Load(c.path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
  }
}

TEST(Pictures, AllButTheWindowIconAreOpaque) {
  for (const PictureCase& c : kPictures) {
    if (QString(c.path).endsWith("WindowIcon.png")) continue;
    SCOPED_TRACE(c.path);
    const QImage image = Load(c.path);
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) transparent += qAlpha(image.pixel(x, y)) != 255;
    EXPECT_EQ(transparent, 0);
  }
}

// The small tile stands in a transparent surround: its corners show through,
// its middle does not.
TEST(Pictures, WindowIconHasATransparentSurround) {
  const QImage icon = Load(":/pictures/WindowIcon.png");
  ASSERT_FALSE(icon.isNull());
  for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
    EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(qAlpha(icon.pixel(8, 8)), 255);
}

// The About icon fills its corners with the green ground.
TEST(Pictures, AboutIconCornersAreGreen) {
  const QImage icon = Load(":/pictures/AboutIcon.png");
  ASSERT_FALSE(icon.isNull());
  for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
    EXPECT_EQ(QColor(icon.pixel(corner)), QColor(9, 130, 4)) << corner.x() << "," << corner.y();
  }
}

// The toolbar pictures stand on the grey of a button face; the background
// button is a framed landscape instead.
TEST(Pictures, ToolbarButtonsStandOnButtonGrey) {
  for (const char* path : {":/pictures/btnNew.png", ":/pictures/btnHint.png",
                           ":/pictures/btnBack.png", ":/pictures/btnSound.png",
                           ":/pictures/btnNoSound.png"}) {
    SCOPED_TRACE(path);
    const QImage image = Load(path);
    ASSERT_FALSE(image.isNull());
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) grey += QColor(image.pixel(x, y)) == QColor(192, 192, 192);
    EXPECT_GE(grey, image.width() * image.height() / 4);
  }
}

TEST(Pictures, BackgroundButtonHasABlackFrame) {
  const QImage image = Load(":/pictures/btnBackground.png");
  ASSERT_FALSE(image.isNull());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (x != 0 && y != 0 && x != image.width() - 1 && y != image.height() - 1) continue;
      EXPECT_EQ(QColor(image.pixel(x, y)), QColor(Qt::black)) << x << "," << y;
    }
}

}  // namespace
