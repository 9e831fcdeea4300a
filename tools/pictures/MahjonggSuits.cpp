// The three suits of the traditional set: circles, bamboo and characters.
#include <QPainterPath>
#include <vector>

#include "Draw.h"
#include "Mahjongg.h"

namespace quarnell::tools::mahjongg {
namespace {

// Centre and colour of one coin or stick. The tables below fill it by position, so the order of
// the fields matters.
struct Spot {
  double x, y;
  QColor colour;
};

// One coin: a coloured ring around a pale ring and a coloured centre.
void Coin(QPainter& p, QPointF c, double r, const QColor& colour) {
  // Painted from the outside inwards, each disc covering the middle of the last: for r = 6 the
  // radii are 6, 4.32, 3 and 1.08.
  Disc(p, c, r, colour);
  Disc(p, c, r * 0.72, QColor(250, 246, 226));
  Disc(p, c, r * 0.5, colour);
  Disc(p, c, r * 0.18, QColor(250, 246, 226));
}

// The pale disc leaves a blue rim 2 wide, and twelve green ovals fill the band between it and the
// red centre, which is painted after them.
void BigCoin(QPainter& p) {
  const QPointF c(18, 21);
  Disc(p, c, 15.5, kBlue);
  Disc(p, c, 13.5, QColor(250, 246, 226));
  p.setPen(QPen(kGreen, 1.6));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 12; ++i) {
    // Saved and restored on each pass so that the turns do not add up: pass i is turned by i * 30
    // degrees from upright. The pen and brush set before the loop stay in force.
    p.save();
    p.translate(c);
    p.rotate(i * 30);
    p.drawEllipse(QPointF(0, -10), 2.2, 2.8);
    p.restore();
  }
  Disc(p, c, 6.5, kRed);
  Disc(p, c, 4.0, QColor(250, 246, 226));
  Disc(p, c, 2.2, kGreen);
}

// The stick is centred on c. Its nodes stick out 0.6 on both sides, so neighbours need more room
// than w.
void Stick(QPainter& p, QPointF c, double w, double h, const QColor& colour) {
  const QRectF body(c.x() - w / 2, c.y() - h / 2, w, h);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(body, w / 2.5, w / 2.5);
  // Nodes at both ends and the middle, a light stripe down the stem.
  p.setPen(QPen(QColor(250, 246, 226), 1.0));
  p.drawLine(QPointF(c.x(), body.top() + 2), QPointF(c.x(), body.bottom() - 2));
  p.setPen(QPen(colour.darker(150), 1.4));
  for (double y : {body.top() + 1.0, c.y(), body.bottom() - 1.0})
    p.drawLine(QPointF(body.left() - 0.6, y), QPointF(body.right() + 0.6, y));
}

// Built from back to front: the body covers the roots of the tail feathers, the wing lies on the
// body and the eye on the head.
void Bird(QPainter& p) {
  // Branch.
  p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 36), QPointF(33, 31));
  p.setPen(QPen(kGreen, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 32), QPointF(31, 37));
  // Tail feathers, body, wing, head, beak and eye.
  p.setPen(QPen(kRed, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11, 24), QPointF(3, 30));
  p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11, 22), QPointF(2, 23));
  p.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 25), QPointF(6, 33));
  // Stays in force for the body, wing, head and beak, which are filled without an outline, until
  // the legs set a pen again.
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QRectF(9, 15, 17, 13));
  p.setBrush(kBlue);
  QPainterPath wing;
  wing.moveTo(12, 19);
  wing.quadTo(18, 14, 23, 21);
  wing.quadTo(17, 23, 12, 19);
  p.drawPath(wing);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(25, 13), 5, 5);
  QPainterPath beak;
  beak.moveTo(29, 11);
  beak.lineTo(34, 13);
  beak.lineTo(29, 15);
  p.setBrush(kBlue);
  // Filling closes the open side of the beak by itself, along the head.
  p.drawPath(beak);
  Disc(p, QPointF(26, 12), 1.3, QColor(250, 246, 226));
  // Legs down to the branch.
  p.setPen(QPen(kRed, 1.3));
  p.drawLine(QPointF(17, 27), QPointF(16, 33));
  p.drawLine(QPointF(20, 27), QPointF(21, 33));
}

}  // namespace

// Apart from the single big coin, the switch just picks a radius and a list of spots, and one loop
// at the end paints them. Any count not listed is laid out as nine.
void Circles(QPainter& p, int count) {
  if (count == 1) return BigCoin(p);
  std::vector<Spot> spots;
  // Replaced in each branch below. A radius must stay under half the distance between the closest
  // spots, or coins would overlap: for eight, rows 10 apart with r = 4.7 leave 0.6.
  double r = 6;
  const QColor B = kBlue, G = kGreen, R = kRed;
  switch (count) {
    case 2:
      r = 7.5;
      spots = {{18, 11, G}, {18, 31, B}};
      break;
    case 3:
      r = 6.3;
      spots = {{9, 9, B}, {18, 21, R}, {27, 33, G}};
      break;
    case 4:
      r = 7;
      spots = {{10, 12, B}, {26, 12, G}, {10, 30, G}, {26, 30, B}};
      break;
    case 5:
      r = 6;
      spots = {{9, 9, B}, {27, 9, G}, {18, 21, R}, {9, 33, G}, {27, 33, B}};
      break;
    case 6:
      r = 5.6;
      spots = {{11, 8, G}, {25, 8, G}, {11, 22, R}, {25, 22, R}, {11, 34, R}, {25, 34, R}};
      break;
    case 7:
      r = 4.6;
      spots = {{7, 6, G},   {18, 9, G},  {29, 12, G}, {12, 24, R},
               {24, 24, R}, {12, 35, R}, {24, 35, R}};
      break;
    case 8:
      r = 4.7;
      // Two columns of four, filled row by row; whole-number division gives the row. For i = 5 the
      // coin lands at x = 25, y = 6 + 10 * 2 = 26.
      for (int i = 0; i < 8; ++i) spots.push_back({i % 2 ? 25.0 : 11.0, 6.0 + 10 * (i / 2), B});
      break;
    default:
      r = 5;
      // Three rows, each in one colour: i = 5 gives x = 28.5, y = 21 in red.
      for (int i = 0; i < 9; ++i)
        spots.push_back({7.5 + 10.5 * (i % 3), 9.0 + 12 * (i / 3), i < 3 ? B : i < 6 ? R : G});
  }
  for (const Spot& s : spots) Coin(p, QPointF(s.x, s.y), r, s.colour);
}

// Works like Circles, with a bird for one and a shared stick size in place of the radius. Any
// count not listed is laid out as nine.
void Bamboo(QPainter& p, int count) {
  if (count == 1) return Bird(p);
  std::vector<Spot> sticks;
  // Used as it stands for two to six. Two rows centred on 11 and 31 then span 2.5 to 19.5 and 22.5
  // to 39.5.
  double w = 6, h = 17;
  const QColor B = kBlue, G = kGreen, R = kRed;
  switch (count) {
    case 2:
      sticks = {{18, 11, B}, {18, 31, G}};
      break;
    case 3:
      sticks = {{18, 11, G}, {11, 31, B}, {25, 31, B}};
      break;
    case 4:
      sticks = {{11, 11, B}, {25, 11, G}, {11, 31, G}, {25, 31, B}};
      break;
    case 5:
      sticks = {{8, 11, G}, {28, 11, B}, {18, 21, R}, {8, 31, B}, {28, 31, G}};
      break;
    case 6:
      sticks = {{8, 11, G}, {18, 11, G}, {28, 11, G}, {8, 31, B}, {18, 31, B}, {28, 31, B}};
      break;
    case 7:
      w = 5.5;
      // Shorter sticks make room for three rows.
      h = 11;
      sticks = {{18, 7, R}, {8, 20, G},  {18, 20, B}, {28, 20, G},
                {8, 34, G}, {18, 34, B}, {28, 34, G}};
      break;
    case 8:
      // Narrower sticks make room for four columns 8.3 apart; the height stays at 17 because there
      // are still two rows. For i = 6 the stick is green at x = 22.1, y = 31.
      w = 4.2;
      for (int i = 0; i < 8; ++i)
        sticks.push_back({5.5 + 8.3 * (i % 4), i < 4 ? 11.0 : 31.0, i % 2 ? B : G});
      break;
    default:
      w = 5.5;
      h = 11;
      // The middle column is red, whatever the row; of the others, the top row is green and the
      // rest blue. i = 4 gives a red stick at (18, 21). Rows 13 apart leave 2 between sticks 11
      // high.
      for (int i = 0; i < 9; ++i)
        sticks.push_back({8.0 + 10 * (i % 3), 8.0 + 13 * (i / 3), i % 3 == 1 ? R : i < 3 ? G : B});
  }
  for (const Spot& s : sticks) Stick(p, QPointF(s.x, s.y), w, h, s.colour);
}

// The number must be 1..9, because number - 1 indexes the numerals directly: 3 picks 三.
void Character(QPainter& p, int number) {
  static const char16_t numerals[] = u"一二三四五六七八九";
  const QFont brush = PixelFont(kBrushFont, 40);
  const QString numeral(QChar(numerals[number - 1]));
  // "One" is a single stroke: keep it thin rather than filling the box.
  const double height = number == 1 ? 3.5 : number == 2 ? 10 : 14;
  // At its tallest the numeral spans y = 3.5 to 17.5, and the character below starts at 19, so
  // they never meet.
  FittedText(p, QPointF(16, 10.5), 22, height, numeral, brush, kBlue);
  FittedText(p, QPointF(18, 29), 28, 20, QString(QChar(u'萬')), brush, kRed);
  CentredText(p, QRectF(27, 0, 10, 10), QString::number(number), PixelFont(kSansFont, 9, true),
              kRed);
}

}  // namespace quarnell::tools::mahjongg
