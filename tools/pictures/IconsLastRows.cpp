// Symbols 18..42 of the icon set, and the choice between the two halves.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "Draw.h"
#include "IconShapes.h"
#include "Icons.h"

namespace quarnell::tools::icons {
namespace {

const QColor kTeal(0, 128, 128), kGreen(40, 150, 60), kDarkRed(140, 20, 30);
const QColor kRed(220, 30, 30), kDarkBlue(20, 30, 110);

void Tick(QPainter& p) {
  p.setPen(QPen(kRed, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(6, 22), QPointF(14, 31), QPointF(31, 9)}));
}

// Each leaf is a heart made of two discs and a diamond below them, in one colour so that the joins
// vanish. The stem goes first and the leaves cover its upper end.
void Shamrock(QPainter& p) {
  p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 22), QPointF(22, 38));
  for (QPointF c : {QPointF(18, 12), QPointF(11, 22), QPointF(25, 22)}) {
    Disc(p, c + QPointF(-2.8, -1), 4.5, kGreen);
    Disc(p, c + QPointF(2.8, -1), 4.5, kGreen);
    Square(p, c + QPointF(0, 2), 3.5, kGreen, 45);
  }
}

// FittedText scales the outline to the box, so the font size of 40 does not set the size of the
// symbol; the 28 x 30 limits do.
void Club(QPainter& p) {
  FittedText(p, kCentre, 28, 30, QString(QChar(u'♣')), PixelFont(kSansFont, 40, true), kTeal);
}

void GlobeGrid(QPainter& p) {
  p.setPen(QPen(kGreen, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, 15, 15);
  p.drawEllipse(kCentre, 7, 15);
  p.drawLine(QPointF(18, 6), QPointF(18, 36));
  p.drawLine(QPointF(3, 21), QPointF(33, 21));
  // The parallels lie 7 above and below the centre, where a circle of radius 15 is sqrt(225 - 49),
  // about 13.3, wide on each side. Lines of 13 each way thus just stay inside.
  p.drawLine(QPointF(5, 14), QPointF(31, 14));
  p.drawLine(QPointF(5, 28), QPointF(31, 28));
}

void RoseInDiamond(QPainter& p) {
  p.setPen(QPen(kDarkRed, 1.6));
  p.setBrush(QColor(250, 225, 225));
  p.drawPolygon(QPolygonF({QPointF(18, 4), QPointF(34, 21), QPointF(18, 38), QPointF(2, 21)}));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5;
    // Petal centres are about 5.3 apart while the petals are 8 across, so they merge into one
    // bloom; the lighter disc must follow to stay on top.
    Disc(p, kCentre + QPointF(std::sin(a), -std::cos(a)) * 4.5, 4, kDarkRed);
  }
  Disc(p, kCentre, 3, QColor(200, 60, 70));
  Ring(p, kCentre, 1.6, 0.8, kDarkRed.darker(130));
}

void FlowerOnSquare(QPainter& p) {
  Square(p, kCentre, 14, QColor(40, 90, 200));
  for (int i = 0; i < 6; ++i) {
    const double a = i * std::numbers::pi / 3;
    // Six petals at 60 degree steps reach 6 + 4.3 = 10.3 from the centre, inside the square's 14.
    Disc(p, kCentre + QPointF(std::sin(a), -std::cos(a)) * 6, 4.3, QColor(250, 140, 190));
  }
  Disc(p, kCentre, 3.2, QColor(255, 230, 80));
}

void Sunburst(QPainter& p) {
  Disc(p, kCentre, 16, Qt::white);
  // Set after the Disc call, which leaves its own white brush on the painter.
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  for (int i = 0; i < 12; ++i) {
    // Each ray spans 15 of every 30 degrees, leaving equal white rays between. Its outer edge is a
    // straight chord, and the ring drawn afterwards hides the sliver left at the rim.
    const double a = i * std::numbers::pi / 6, b = a + std::numbers::pi / 12;
    p.drawPolygon(QPolygonF({kCentre, kCentre + QPointF(std::sin(a), -std::cos(a)) * 16,
                             kCentre + QPointF(std::sin(b), -std::cos(b)) * 16}));
  }
  Ring(p, kCentre, 16, 1.2, kRed);
  Disc(p, kCentre, 4, kRed);
}

// Three nested outlines, each left open at the top, with the openings shifted against each other.
// Square caps lengthen the ends by half the pen: the outer opening from x = 14 to 20 narrows from
// 6 to about 3.8.
void Maze(QPainter& p) {
  p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(14, 6), QPointF(5, 6), QPointF(5, 36), QPointF(31, 36),
                            QPointF(31, 6), QPointF(20, 6)}));
  p.drawPolyline(QPolygonF(
      {QPointF(10, 11), QPointF(10, 31), QPointF(26, 31), QPointF(26, 11), QPointF(16, 11)}));
  p.drawPolyline(QPolygonF({QPointF(15, 16), QPointF(15, 26), QPointF(21, 26), QPointF(21, 19)}));
}

void DoubleFan(QPainter& p) {
  p.setPen(QPen(Qt::white, 0.8));
  p.setBrush(kTeal);
  const QRectF box(3, 6, 30, 30);
  // Qt counts pie angles in sixteenths of a degree, anticlockwise from the right. The upper fan
  // covers 30 to 150 degrees, the lower 210 to 330.
  p.drawPie(box, 30 * 16, 120 * 16);
  p.drawPie(box, 210 * 16, 120 * 16);
  p.setPen(QPen(Qt::white, 1.0));
  for (int i = 0; i <= 4; ++i) {
    // Five ribs at 30, 60, 90, 120 and 150 degrees, the outer two on the fan's edges. The second
    // line mirrors each through the centre into the lower fan.
    const double a = (30 + i * 30) * std::numbers::pi / 180;
    p.drawLine(QPointF(18, 21), QPointF(18 + 14 * std::cos(a), 21 - 14 * std::sin(a)));
    p.drawLine(QPointF(18, 21), QPointF(18 - 14 * std::cos(a), 21 + 14 * std::sin(a)));
  }
}

// Discs of radius 16, 12.8, 9.6, 6.4 and 3.2, painted from the largest inwards since each covers
// the middle of the one before. Even steps are red, so rim and centre both are.
void Target(QPainter& p) {
  for (int i = 0; i < 5; ++i) Disc(p, kCentre, 16 - 3.2 * i, i % 2 ? Qt::white : kRed);
}

void Dollar(QPainter& p) {
  FittedText(p, kCentre, 24, 34, "$", PixelFont(kSansFont, 40, true), QColor(20, 130, 50));
}

void BirdOnDisc(QPainter& p) {
  Disc(p, kCentre, 16, kDarkBlue);
  QPainterPath bird;
  bird.moveTo(6, 20);
  bird.quadTo(12, 12, 18, 20);
  bird.quadTo(24, 10, 31, 15);
  bird.quadTo(24, 16, 19, 25);
  bird.quadTo(13, 17, 6, 20);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(bird);
  // Rounds off the sharp point where the body's two curves meet.
  Disc(p, QPointF(19, 25), 2.5, Qt::white);
}

void Eye(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(2, 21);
  // A quadratic curve rises only halfway to its control point, so the lids reach y = 13 and 29.
  // The iris of radius 7 spans 14 to 28 and just fits between them.
  eye.quadTo(18, 5, 34, 21);
  eye.quadTo(18, 37, 2, 21);
  p.setPen(QPen(Qt::black, 1.6));
  p.setBrush(Qt::white);
  p.drawPath(eye);
  Disc(p, kCentre, 7, QColor(30, 160, 60));
  Disc(p, kCentre, 3.2, Qt::black);
  Disc(p, QPointF(16, 19), 1.3, Qt::white);
}

void Lightning(QPainter& p) {
  Ring(p, kCentre, 14.5, 3, kRed);
  p.setPen(QPen(QColor(150, 110, 0), 0.8));
  p.setBrush(QColor(255, 220, 0));
  // The ring covers radii 13 to 16 and the ends of the bolt reach more than 14 from the centre, so
  // the bolt comes second to lie over it.
  p.drawPolygon(QPolygonF({QPointF(21, 7), QPointF(11, 23), QPointF(17, 23), QPointF(14, 35),
                           QPointF(25, 18), QPointF(19, 18), QPointF(23, 7)}));
}

void BrokenRing(QPainter& p) {
  // Flat caps keep the gaps open: arcs of 95 degrees every 120 leave 25, and caps that project by
  // half the pen would take about 11 degrees from each side.
  p.setPen(QPen(kDarkBlue, 5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF box(5, 8, 26, 26);
  for (int i = 0; i < 3; ++i) p.drawArc(box, (100 + i * 120) * 16, 95 * 16);
}

void FleurDeLis(QPainter& p) {
  FittedText(p, kCentre, 28, 34, QString(QChar(u'⚜')), PixelFont(kSansFont, 40), kDarkRed);
}

void LightBulb(QPainter& p) {
  p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) {
    // Rays run from -90 degrees, pointing left, over the top to 90, pointing right. They start at
    // radius 12, clear of the glass with its radius of 9.
    const double a = (-90 + i * 30) * std::numbers::pi / 180;
    p.drawLine(QPointF(18 + 12 * std::sin(a), 16 - 12 * std::cos(a)),
               QPointF(18 + 16 * std::sin(a), 16 - 16 * std::cos(a)));
  }
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(255, 235, 70));
  QPainterPath glass;
  glass.addEllipse(QPointF(18, 16), 9, 9);
  glass.addRect(QRectF(14, 22, 8, 6));
  p.drawPath(glass.simplified());
  Disc(p, QPointF(15, 13), 2.5, Qt::white);
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(QColor(160, 160, 160));
  // Begins at y = 28, where the neck of the glass ends, and has the same width.
  p.drawRect(QRectF(14, 28, 8, 7));
  p.drawLine(QPointF(14, 30.5), QPointF(22, 30.5));
  p.drawLine(QPointF(14, 33), QPointF(22, 33));
}

void PaleStar(QPainter& p) {
  // The larger star must come first, since the smaller, lighter one lies inside it.
  Star(p, kCentre, 4, 17, 5, QColor(150, 200, 245));
  Star(p, kCentre, 4, 8, 2.5, QColor(215, 235, 255));
}

}  // namespace

// Kinds 28..30, 35 and 37..39 have no case of their own and return false with nothing drawn, as
// does any kind outside 18..42.
bool DrawLastRows(QPainter& p, int kind) {
  switch (kind) {
    case 18:
      Tick(p);
      return true;
    case 19:
      Shamrock(p);
      return true;
    case 20:
      Club(p);
      return true;
    case 21:
      GlobeGrid(p);
      return true;
    case 22:
      RoseInDiamond(p);
      return true;
    case 23:
      FlowerOnSquare(p);
      return true;
    case 24:
      Sunburst(p);
      return true;
    case 25:
      Maze(p);
      return true;
    case 26:
      DoubleFan(p);
      return true;
    case 27:
      Target(p);
      return true;
    case 31:
      Dollar(p);
      return true;
    case 32:
      BirdOnDisc(p);
      return true;
    case 33:
      Eye(p);
      return true;
    case 34:
      Lightning(p);
      return true;
    case 36:
      PaleStar(p);
      return true;
    case 40:
      BrokenRing(p);
      return true;
    case 41:
      FleurDeLis(p);
      return true;
    case 42:
      LightBulb(p);
      return true;
    default:
      return false;
  }
}

// The two halves share no kind, so at most one draws. The second result is ignored: an unknown
// kind leaves the cell as it was.
void Draw(QPainter& p, int kind) {
  if (!DrawFirstRows(p, kind)) DrawLastRows(p, kind);
}

}  // namespace quarnell::tools::icons
