#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace quarnell::tools::icons {

inline constexpr QPointF kCentre{18, 21};

// A star of n points between the two radii, the first point straight up.
void Star(QPainter& p, QPointF c, int points, double outer, double inner, const QColor& fill,
          double turnDegrees = 0);
void Square(QPainter& p, QPointF c, double half, const QColor& fill, double turnDegrees = 0,
            double roundness = 0);
void Ring(QPainter& p, QPointF c, double radius, double width, const QColor& colour);

}  // namespace quarnell::tools::icons
