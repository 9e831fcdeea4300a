// The flowers, winds, plants and dragons of the traditional set.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "Draw.h"
#include "Mahjongg.h"

namespace quarnell::tools::mahjongg {
namespace {

const QColor kPale(250, 246, 226);

// Sets its own pen and brush and leaves them on the painter.
void Stem(QPainter& p, QPointF from, QPointF to, double width = 1.6) {
  p.setPen(QPen(kGreen, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(from, to);
}

// The leaf is built along the x axis from its base and then turned: 0 points right, -90 straight
// up. Each curve bulges by half its control offset, so the leaf is 0.35 of its length wide, or 7
// for a length of 20. The painter is restored.
void Leaf(QPainter& p, QPointF base, double angle, double length, const QColor& colour) {
  p.save();
  p.translate(base);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(length * 0.5, -length * 0.35, length, 0);
  leaf.quadTo(length * 0.5, length * 0.35, 0, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(leaf);
  p.restore();
}

// A cup with three points along the rim, the middle one highest at 1.1 times size above c. Every
// coordinate scales with size, and the last curve returns to the starting point to close the
// shape.
void TulipHead(QPainter& p, QPointF c, double size) {
  QPainterPath cup;
  cup.moveTo(c.x() - size, c.y() - size);
  cup.lineTo(c.x() - size * 0.45, c.y() - size * 0.4);
  cup.lineTo(c.x(), c.y() - size * 1.1);
  cup.lineTo(c.x() + size * 0.45, c.y() - size * 0.4);
  cup.lineTo(c.x() + size, c.y() - size);
  cup.quadTo(c.x() + size * 1.05, c.y() + size * 0.9, c.x(), c.y() + size * 0.9);
  cup.quadTo(c.x() - size * 1.05, c.y() + size * 0.9, c.x() - size, c.y() - size);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawPath(cup);
}

void Blossom(QPainter& p, QPointF c, double r) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5;
    Disc(p, c + QPointF(std::sin(a), -std::cos(a)) * r, r * 0.75, kRed);
  }
  Disc(p, c, r * 0.55, kBlue);
}

void Rose(QPainter& p) {
  Stem(p, QPointF(18, 22), QPointF(18, 40));
  Leaf(p, QPointF(18, 31), -30, 11, kGreen);
  Leaf(p, QPointF(18, 35), 200, 10, kGreen);
  Disc(p, QPointF(18, 14), 10, kRed);
  p.setPen(QPen(kPale, 1.2));
  p.setBrush(Qt::NoBrush);
  // The three arcs are concentric with the head at (18, 14), with radii 7, 4 and 1.5. Angles are
  // in sixteenths of a degree, hence the factor 16.
  p.drawArc(QRectF(11, 7, 14, 14), 200 * 16, 250 * 16);
  p.drawArc(QRectF(14, 10, 8, 8), 20 * 16, 260 * 16);
  p.drawArc(QRectF(16.5, 12.5, 3, 3), 0, 270 * 16);
}

// Both leaves grow from the foot of the stem, at -70 to the right of upright and at -115 to the
// left. The head comes last: its base reaches 12 + 0.9 * 8 = 19.2 and covers the stem's top at 18.
void Tulip(QPainter& p) {
  Stem(p, QPointF(18, 18), QPointF(18, 40), 1.8);
  Leaf(p, QPointF(18, 40), -70, 18, kGreen);
  Leaf(p, QPointF(18, 40), -115, 16, kGreen);
  TulipHead(p, QPointF(18, 12), 8);
}

// The wood is drawn before the flowers, so that blossoms cover the ends of the limb and of both
// twigs.
void Branch(QPainter& p) {
  p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5, 39), QPointF(28, 6));
  p.setPen(QPen(kBlue, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 28), QPointF(29, 27));
  p.drawLine(QPointF(20, 18), QPointF(8, 12));
  Blossom(p, QPointF(28, 7), 3.2);
  Blossom(p, QPointF(29, 27), 3.2);
  Blossom(p, QPointF(8, 12), 3.0);
  Blossom(p, QPointF(19, 33), 2.6);
  Leaf(p, QPointF(22, 15), -20, 7, kGreen);
  Leaf(p, QPointF(11, 33), 160, 7, kGreen);
}

void Butterfly(QPainter& p, QPointF c) {
  for (int side : {-1, 1}) {
    p.setPen(Qt::NoPen);
    // Set anew on each pass, because the Disc at the end of the loop leaves the pale brush on the
    // painter.
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(c.x() + side * 5, c.y() - 3), 5, 4.5);
    p.drawEllipse(QPointF(c.x() + side * 4, c.y() + 4), 3.5, 3);
    Disc(p, QPointF(c.x() + side * 5, c.y() - 3), 1.5, kPale);
  }
  p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
  // The body follows the wings and covers the place where they meet; both feelers start from its
  // upper end.
  p.drawLine(c + QPointF(0, -5), c + QPointF(0, 7));
  p.setPen(QPen(kBlue, 0.9));
  p.drawLine(c + QPointF(0, -5), c + QPointF(-3, -10));
  p.drawLine(c + QPointF(0, -5), c + QPointF(3, -10));
}

// The butterfly spans y = 3 to 20 and the rim of the flower starts at 28 - 5.5 = 22.5, so the two
// stay apart. Moving either centre has to preserve that gap.
void SmallTulip(QPainter& p) {
  Butterfly(p, QPointF(18, 13));
  Stem(p, QPointF(18, 30), QPointF(18, 40));
  Leaf(p, QPointF(18, 40), -60, 10, kGreen);
  Leaf(p, QPointF(18, 40), -120, 10, kGreen);
  TulipHead(p, QPointF(18, 28), 5);
}

void Trunk(QPainter& p, QPointF from, QPointF to, double width) {
  p.setPen(QPen(kBlue, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

void Tree(QPainter& p) {
  // Goes first so that the overlapping discs of the crown hide its upper part.
  Trunk(p, QPointF(18, 40), QPointF(18, 22), 3.5);
  for (QPointF c : {QPointF(18, 10), QPointF(10, 16), QPointF(26, 16), QPointF(12, 24),
                    QPointF(24, 24), QPointF(18, 19)})
    Disc(p, c, 7, kGreen);
  for (QPointF c : {QPointF(15, 11), QPointF(23, 19), QPointF(11, 21)}) Disc(p, c, 1.3, kPale);
}

void Palm(QPainter& p) {
  QPainterPath trunk;
  trunk.moveTo(16, 40);
  trunk.quadTo(14, 24, 21, 12);
  p.setPen(QPen(kBlue, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(trunk);
  // Six leaves fan out from the top of the trunk, from nearly level on the left, over the top, to
  // slightly below level on the right.
  for (double angle : {-170.0, -135.0, -95.0, -55.0, -15.0, 20.0})
    Leaf(p, QPointF(21, 12), angle, 14, kBlue);
  Disc(p, QPointF(19, 15), 1.8, kRed);
  Disc(p, QPointF(23, 15), 1.8, kRed);
}

void MapleLeaf(QPainter& p) {
  QPolygonF leaf;
  // Points of a five-lobed leaf around (18, 19), alternately deep and shallow.
  const double radii[] = {16, 7, 12, 6, 14, 6.5, 10, 5, 10, 6.5, 14, 6, 12, 7};
  // Must equal the number of radii, or the loop would miss points or read past the array. Apart
  // from the first entry, the list reads the same from both ends, radii[i] being radii[14 - i],
  // which makes the halves mirror each other.
  const int n = 14;
  for (int i = 0; i < n; ++i) {
    // Starts straight up and advances 360 / 14, about 25.7 degrees, per point; i = 0 gives (18,
    // 4).
    const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / n;
    leaf << QPointF(18 + radii[i] * std::cos(a), 20 + radii[i] * std::sin(a));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawPolygon(leaf);
  p.setPen(QPen(kPale, 0.9));
  p.drawLine(QPointF(18, 20), QPointF(18, 7));
  p.drawLine(QPointF(18, 20), QPointF(7, 13));
  p.drawLine(QPointF(18, 20), QPointF(29, 13));
  Trunk(p, QPointF(18, 26), QPointF(20, 40), 1.6);
}

void Fir(QPainter& p) {
  Trunk(p, QPointF(18, 34), QPointF(18, 40), 3.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  for (int i = 0; i < 3; ++i) {
    // Tiers start at y = 3, 11 and 19 and are 13 high, so each overlaps the one above by 5. The
    // last one has half = 14 and spans x = 4 to 32.
    const double top = 3 + i * 8, half = 6 + i * 4;
    p.drawPolygon(
        QPolygonF({QPointF(18, top), QPointF(18 + half, top + 13), QPointF(18 - half, top + 13)}));
  }
  Disc(p, QPointF(18, 4), 1.8, kRed);
}

}  // namespace

// Takes 0..3; 3 and any other value end in the default.
void Flower(QPainter& p, int which) {
  switch (which) {
    case 0:
      return Rose(p);
    case 1:
      return Tulip(p);
    case 2:
      return Branch(p);
    default:
      return SmallTulip(p);
  }
}

// The two tables run in parallel, so entries must be changed together: 2 picks 東 and "E". An index
// outside 0..3 would read beyond them.
void Wind(QPainter& p, int which) {
  static const char16_t chars[] = u"北南東西";
  static const char* letters[] = {"N", "S", "E", "W"};
  // The box spans x = 4 to 30 and y = 9 to 39, low and to the left, which leaves the upper right
  // corner to the letter.
  FittedText(p, QPointF(17, 24), 26, 30, QString(QChar(chars[which])), PixelFont(kBrushFont, 40),
             kBlue);
  CentredText(p, QRectF(26, 0, 11, 10), letters[which], PixelFont(kSansFont, 9, true), kRed);
}

void Plant(QPainter& p, int which) {
  switch (which) {
    case 0:
      return Tree(p);
    case 1:
      return Palm(p);
    case 2:
      return MapleLeaf(p);
    default:
      return Fir(p);
  }
}

// The green and red dragons are single characters and return early; 1, or any other value, goes on
// to the frame.
void Dragon(QPainter& p, int which) {
  const QFont brush = PixelFont(kBrushFont, 40);
  if (which == 0)
    return FittedText(p, QPointF(18, 21), 30, 34, QString(QChar(u'發')), brush, kGreen);
  if (which == 2) return FittedText(p, QPointF(18, 21), 28, 34, QString(QChar(u'中')), brush, kRed);
  // The white dragon: a double frame with notched corners.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlue, 2.2));
  p.drawRect(QRectF(6, 6, 25, 31));
  p.setPen(QPen(kBlue, 1.0));
  p.drawRect(QRectF(10, 10, 17, 23));
  // Stands on the corners of the outer frame, 6 + 25 = 31 and 6 + 31 = 37, and must follow both
  // frames because Disc replaces the pen and brush they use.
  for (QPointF c : {QPointF(6, 6), QPointF(31, 6), QPointF(6, 37), QPointF(31, 37)})
    Disc(p, c, 2.2, kBlue);
}

}  // namespace quarnell::tools::mahjongg
