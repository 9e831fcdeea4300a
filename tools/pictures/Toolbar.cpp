// The toolbar buttons, drawn pixel by pixel in the 16 standard colours on the
// grey of a button face.
#include "Toolbar.h"

#include <QPainter>
#include <QPolygon>

#include "About.h"

namespace quarnell::tools {
namespace {

const QColor kBlack(0, 0, 0), kGrey(128, 128, 128), kSilver(192, 192, 192), kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0), kLime(0, 255, 0), kYellow(255, 255, 0), kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128), kRed(255, 0, 0), kCyan(0, 255, 255);

QImage Button(int w = 16, int h = 16) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kSilver);
  return image;
}

// A one-pixel outline adds a pixel to the width and height given to drawRect, hence the shrinking:
// QRect(3, 3, 10, 10) paints columns and rows 3 to 12, outline included.
void Box(QPainter& p, QRect r, const QColor& fill, const QColor& outline) {
  p.setPen(outline);
  p.setBrush(fill);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage NewGame() {
  QImage image = Button();
  QPainter p(&image);
  // The shadow goes first, so that the tile, two pixels up and to the left, leaves only its right
  // and bottom edges showing.
  p.fillRect(QRect(5, 5, 10, 10), kGrey);
  Box(p, QRect(3, 3, 10, 10), kGreen, kBlack);
  p.fillRect(QRect(4, 4, 8, 1), kLime);
  p.fillRect(QRect(4, 4, 1, 8), kLime);
  // A sparkle over the tile's top left corner, centred on (3, 3): yellow arms two pixels long,
  // then a white centre and diagonals.
  for (QPoint d : {QPoint(0, 1), QPoint(0, 2), QPoint(0, -1), QPoint(0, -2), QPoint(1, 0),
                   QPoint(2, 0), QPoint(-1, 0), QPoint(-2, 0)})
    image.setPixelColor(QPoint(3, 3) + d, kYellow);
  for (QPoint d : {QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(0, 0)})
    image.setPixelColor(QPoint(3, 3) + d, kWhite);
  return image;
}

QImage Hint() {
  QImage image = Button();
  QPainter p(&image);
  p.setPen(kBlack);
  for (QLine ray : {QLine(1, 6, 2, 6), QLine(13, 6, 14, 6), QLine(2, 1, 3, 2), QLine(13, 1, 12, 2),
                    QLine(8, 0, 8, 0), QLine(2, 11, 3, 10), QLine(13, 11, 12, 10)})
    p.drawLine(ray);
  p.setBrush(kYellow);
  p.drawEllipse(QRect(4, 2, 8, 8));
  // Covers the bottom of the circle's outline, so that the glass opens into the neck whose sides
  // the next two lines draw.
  p.fillRect(QRect(6, 9, 5, 2), kYellow);
  p.drawLine(5, 9, 6, 11);
  p.drawLine(11, 9, 10, 11);
  image.setPixelColor(6, 4, kWhite);
  image.setPixelColor(6, 5, kWhite);
  image.setPixelColor(7, 4, kWhite);
  Box(p, QRect(6, 11, 5, 4), kGrey, kBlack);
  // Replaces the lower of the base's two inner rows, leaving one grey stripe above a silver one.
  p.setPen(kSilver);
  p.drawLine(7, 13, 9, 13);
  return image;
}

// Painted without antialiasing, so the arrow is exactly kNavy. ToolbarPicture in
// window/Controls.cpp looks for that value, 0, 0, 128, to lighten the arrow on a dark palette; a
// change here needs the same change there.
QImage Undo() {
  QImage image = Button();
  QPainter p(&image);
  p.setPen(QPen(kNavy, 2));
  p.setBrush(Qt::NoBrush);
  // Angles count in sixteenths of a degree, anticlockwise from three o'clock. The arc therefore
  // starts at the bottom and passes the right and the top to end at the left, where the arrowhead
  // is put.
  p.drawArc(QRect(4, 3, 9, 9), -90 * 16, 270 * 16);  // from the right, over the top
  p.setPen(kNavy);
  p.setBrush(kNavy);
  p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 8), QPoint(4, 13)}));
  return image;
}

void Speaker(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kYellow);
  p.drawPolygon(QPolygon({QPoint(2, 2), QPoint(8, 6), QPoint(8, 9), QPoint(2, 13)}));
  // Drawn after the cone to cover its narrow end.
  Box(p, QRect(8, 5, 5, 6), kOlive, kBlack);
  p.setPen(kWhite);
  p.drawLine(3, 4, 3, 8);
  p.drawLine(4, 5, 6, 6);
  p.setPen(kOlive);
  p.drawLine(4, 11, 7, 9);
  p.setPen(kGrey);
  p.drawLine(9, 9, 11, 9);
  p.drawLine(13, 6, 13, 10);
}

QImage Sound() {
  QImage image = Button();
  QPainter p(&image);
  Speaker(p);
  return image;
}

QImage NoSound() {
  QImage image = Button();
  QPainter p(&image);
  Speaker(p);
  // The wide black cross must come before the narrower red one, which leaves it showing as a rim
  // along both sides.
  p.setPen(QPen(kBlack, 4, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(2, 2, 13, 13);
  p.drawLine(13, 2, 2, 13);
  p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(1, 1, 14, 14);
  p.drawLine(14, 1, 1, 14);
  return image;
}

QImage BackgroundButton() {
  QImage image(15, 14, QImage::Format_RGB32);
  // No silver ground is needed here, as the chequered sky sets each pixel: cyan where x + y is
  // even, white where it is odd.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 15; ++x) image.setPixelColor(x, y, (x + y) % 2 ? kWhite : kCyan);
  QPainter p(&image);
  p.setPen(kBlack);
  p.setBrush(kYellow);
  p.drawEllipse(QRect(9, 2, 4, 4));
  p.setBrush(kGreen);
  p.drawPolygon(QPolygon({QPoint(0, 13), QPoint(0, 9), QPoint(4, 6), QPoint(8, 10), QPoint(10, 8),
                          QPoint(14, 10), QPoint(14, 13)}));
  p.setBrush(Qt::NoBrush);
  // The frame goes last, over sky and hills, and without a brush so that it does not fill them in.
  // With its one-pixel pen it reaches column 14 and row 13, the last of the picture.
  p.drawRect(0, 0, 14, 13);
  return image;
}

}  // namespace

std::vector<NamedPicture> ToolbarAndAboutPictures() {
  return {
      {"btnNew.png", NewGame()},
      {"btnHint.png", Hint()},
      {"btnBack.png", Undo()},
      {"btnBackground.png", BackgroundButton()},
      {"btnSound.png", Sound()},
      {"btnNoSound.png", NoSound()},
      {"WindowIcon.png", WindowIcon()},
      {"AboutIcon.png", AboutIcon()},
      {"AboutBanner.png", AboutBanner()},
  };
}

}  // namespace quarnell::tools
