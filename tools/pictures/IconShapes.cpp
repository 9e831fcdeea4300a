/*
 * Basic shapes for building icon symbols, each placed by its centre. Star and Ring leave their pen
 * and brush on the painter, while Square restores it. Code that strokes or fills after one of them
 * has to allow for that difference.
 */
#include "IconShapes.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace quarnell::tools::icons {

void Star(QPainter& p, QPointF c, int points, double outer, double inner, const QColor& fill,
          double turnDegrees) {
  QPolygonF star;
  const double turn = turnDegrees * std::numbers::pi / 180;
  for (int i = 0; i < 2 * points; ++i) {
    // Angles run clockwise from straight up, 36 degrees a step for five points; odd steps take the
    // inner radius.
    const double a = turn + i * std::numbers::pi / points;
    const double r = i % 2 ? inner : outer;
    star << c + QPointF(r * std::sin(a), -r * std::cos(a));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPolygon(star);
}

void Square(QPainter& p, QPointF c, double half, const QColor& fill, double turnDegrees,
            double roundness) {
  p.save();
  p.translate(c);
  p.rotate(turnDegrees);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(-half, -half, 2 * half, 2 * half), roundness, roundness);
  p.restore();
}

// The stroke straddles the radius: radius 15 with width 1.2 covers 14.4 to 15.6.
void Ring(QPainter& p, QPointF c, double radius, double width, const QColor& colour) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius, radius);
}

}  // namespace quarnell::tools::icons
