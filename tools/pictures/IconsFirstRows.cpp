// Symbols 0..17 of the icon set.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "Draw.h"
#include "IconShapes.h"
#include "Icons.h"

namespace quarnell::tools::icons {
namespace {

// Local to this half of the icons. The other half has its own kDarkBlue, kDarkRed and kGreen with
// equal values, so a new shade must be entered in both places to stay uniform.
const QColor kBlue(30, 90, 200), kDarkBlue(20, 30, 110), kDarkRed(140, 20, 30);
const QColor kBrown(150, 95, 45), kCream(250, 240, 200), kGreen(40, 150, 60);

// Two curves meet in a sharp tip at (34, 10): the lower edge runs out to it, the upper edge comes
// back to (8, 24), and closing the path cuts off the blunt end.
void Swoosh(QPainter& p) {
  QPainterPath s;
  s.moveTo(4, 30);
  s.cubicTo(12, 40, 26, 28, 34, 10);
  s.cubicTo(24, 24, 14, 30, 8, 24);
  s.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kDarkBlue);
  p.drawPath(s);
}

// The ring follows the disc so that it covers the disc's edge. The four small squares are turned
// into diamonds that reach 2.5 * 1.41, about 3.5, from their centres.
void Emblems(QPainter& p) {
  Disc(p, kCentre, 15, QColor(250, 240, 150));
  Ring(p, kCentre, 15, 1.2, kDarkBlue);
  for (QPointF c : {QPointF(11, 15), QPointF(25, 15), QPointF(11, 28), QPointF(25, 28)})
    Square(p, c, 2.5, kDarkBlue, 45);
  Star(p, kCentre, 5, 6, 2.5, kDarkBlue);
}

// A spiral of 40 short lines whose radius grows in step with the angle. It ends at 16.8 radians,
// about 2.7 turns, with radius 14.4. One turn adds about 5.4 to the radius, so the 3.2 wide pen
// leaves a gap of about 2.2 between the windings.
void Swirl(QPainter& p) {
  QPainterPath s;
  s.moveTo(18, 21);
  for (int i = 1; i <= 40; ++i) {
    const double a = i * 0.42, r = i * 0.36;
    s.lineTo(18 + r * std::cos(a), 21 + r * std::sin(a));
  }
  p.setPen(QPen(kDarkRed, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(s);
}

void Wedge(QPainter& p) {
  QPainterPath w;
  w.moveTo(5, 35);
  w.lineTo(32, 8);
  w.lineTo(32, 35);
  w.closeSubpath();
  p.setPen(QPen(kCream, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(210, 30, 30));
  p.drawPath(w);
  // The same outline again, thinner: the dark line of width 1 runs down the middle of the cream
  // one of width 3, leaving 1 of cream on either side.
  p.setPen(QPen(QColor(120, 20, 20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(w);
}

// Drawn lying flat around the origin and turned as a whole, so the coordinates stay simple. With y
// pointing down, -45 degrees lifts the right end.
void Plaster(QPainter& p) {
  p.save();
  p.translate(kCentre);
  p.rotate(-45);
  p.setPen(QPen(QColor(170, 90, 20), 1));
  p.setBrush(QColor(245, 160, 60));
  p.drawRoundedRect(QRectF(-17, -6, 34, 12), 6, 6);
  p.setBrush(QColor(250, 215, 170));
  p.drawRect(QRectF(-5, -4, 10, 8));
  p.setPen(QPen(QColor(170, 90, 20), 1.2));
  for (double x : {-12.0, -9.0, 9.0, 12.0}) p.drawPoint(QPointF(x, 0));
  p.restore();
}

// Both forms share the two front sides. The closed box adds a lid with a strip of tape and returns
// early; the open one shows a dark inside and two raised flaps.
void Box(QPainter& p, bool open) {
  // The shades derive from kBrown, so changing that one colour recolours the whole box.
  const QColor side = kBrown, top = kBrown.lighter(130), dark = kBrown.darker(140);
  p.setPen(QPen(dark, 1));
  p.setBrush(side);
  p.drawPolygon(QPolygonF({QPointF(5, 18), QPointF(18, 23), QPointF(18, 38), QPointF(5, 33)}));
  p.setBrush(side.darker(115));
  p.drawPolygon(QPolygonF({QPointF(18, 23), QPointF(32, 18), QPointF(32, 33), QPointF(18, 38)}));
  if (!open) {
    p.setBrush(top);
    p.drawPolygon(QPolygonF({QPointF(5, 18), QPointF(19, 13), QPointF(32, 18), QPointF(18, 23)}));
    p.setPen(QPen(QColor(230, 200, 120), 2));
    p.drawLine(QPointF(11.5, 15.5), QPointF(25, 20.5));
    return;
  }
  // The opening has the same four corners as the lid above. The pen is still the dark one from the
  // start, which also outlines the flaps.
  p.setBrush(dark);
  p.drawPolygon(QPolygonF({QPointF(5, 18), QPointF(19, 13), QPointF(32, 18), QPointF(18, 23)}));
  p.setBrush(top);
  // Each flap shares one back edge of the opening, meeting at (19, 13), and must come after the
  // dark fill to keep that edge clean.
  p.drawPolygon(QPolygonF({QPointF(5, 18), QPointF(1, 9), QPointF(14, 5), QPointF(19, 13)}));
  p.drawPolygon(QPolygonF({QPointF(32, 18), QPointF(36, 9), QPointF(24, 5), QPointF(19, 13)}));
}

void Globe(QPainter& p) {
  Disc(p, kCentre, 15, QColor(40, 160, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 220, 120));
  p.drawEllipse(QRectF(8, 10, 10, 8));
  p.drawEllipse(QRectF(19, 20, 9, 12));
  p.drawEllipse(QRectF(9, 24, 6, 5));
  Ring(p, kCentre, 15, 1.2, QColor(20, 90, 40));
}

void Shield(QPainter& p) {
  QPainterPath s;
  s.moveTo(6, 6);
  s.lineTo(30, 6);
  s.lineTo(27, 26);
  s.lineTo(18, 38);
  s.lineTo(9, 26);
  s.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 60), 1.4));
  p.setBrush(QColor(235, 225, 200));
  p.drawPath(s);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 30));
  // Set in by about 0.6 from the slanting sides so that the outline stays visible: at y = 14 the
  // right side lies at 30 - 3 * 8 / 20 = 28.8, and the band stops at 28.2.
  p.drawPolygon(
      QPolygonF({QPointF(6.7, 6.7), QPointF(29.3, 6.7), QPointF(28.2, 14), QPointF(7.8, 14)}));
  p.setPen(QPen(QColor(60, 60, 60), 1.0));
  p.drawLine(QPointF(18, 14), QPointF(18, 36));
}

void StylisedPlant(QPainter& p) {
  p.setPen(QPen(kDarkRed, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 39), QPointF(18, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(kDarkRed);
  for (int i = 0; i < 3; ++i) {
    // Rows sit at y = 14, 22 and 30. The left leaf starts at 6 + i and is 11 - i wide, so it
    // always ends at x = 17 beside the stem. The right leaf starts at 19 and sits 4 higher.
    const double y = 14 + i * 8;
    p.drawEllipse(QRectF(6 + i, y - 3, 11 - i, 6));
    p.drawEllipse(QRectF(19, y - 7, 11 - i, 6));
  }
  Disc(p, QPointF(18, 7), 3.5, kDarkRed);
}

}  // namespace

// True means the symbol was drawn; false means the kind is not in this half and the painter is
// untouched, which lets Draw try the other half. Pen and brush may be left changed after a
// drawing.
bool DrawFirstRows(QPainter& p, int kind) {
  switch (kind) {
    case 0:
      Square(p, kCentre, 14, kBlue);
      p.setPen(QPen(Qt::white, 2.2));
      // Square has restored the painter, so without this the frame would be filled with whatever
      // brush the caller had set.
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(9, 12, 18, 18));
      return true;
    case 1:
      Square(p, kCentre, 14, QColor(245, 150, 190));
      Square(p, kCentre, 8, kDarkRed, 30);
      return true;
    case 2:
      Square(p, kCentre, 14, QColor(20, 100, 40));
      // Turned by 45 degrees, the inner square reaches 8.5 * 1.41, about 12, and so stays inside
      // the outer one's 14.
      Square(p, kCentre, 8.5, QColor(140, 230, 120), 45);
      return true;
    case 3:
      Square(p, kCentre, 14, QColor(245, 140, 30));
      Star(p, kCentre, 4, 12, 4, QColor(255, 240, 60));
      return true;
    case 4:
      // The corners lie 12.5 * 1.41, about 17.7, from the centre. The white lines, 17 long each
      // way, therefore split the diamond into four.
      Square(p, kCentre, 12.5, kBlue, 45);
      p.setPen(QPen(Qt::white, 2.4));
      p.drawLine(QPointF(18, 4), QPointF(18, 38));
      p.drawLine(QPointF(1, 21), QPointF(35, 21));
      return true;
    case 5:
      Square(p, kCentre, 12, kBlue, 45, 4);
      Star(p, kCentre, 5, 8, 3.3, Qt::white);
      return true;
    case 6:
      Swoosh(p);
      return true;
    case 7:
      Emblems(p);
      return true;
    case 8:
      Swirl(p);
      return true;
    case 9:
      p.setPen(QPen(kBlue, 3));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(6, 9, 24, 24), 6, 6);
      return true;
    case 10:
      p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(QPolygonF({QPointF(18, 7), QPointF(32, 33), QPointF(4, 33)}));
      return true;
    case 11:
      Wedge(p);
      return true;
    case 12:
      Plaster(p);
      return true;
    case 13:
      Box(p, false);
      return true;
    case 14:
      Box(p, true);
      return true;
    case 15:
      Globe(p);
      return true;
    case 16:
      Shield(p);
      return true;
    case 17:
      StylisedPlant(p);
      return true;
    default:
      return false;
  }
}

}  // namespace quarnell::tools::icons
