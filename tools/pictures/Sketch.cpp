/*
 * Turns strings of points into smooth shapes and lines, painted on an enlarged canvas that is
 * reduced to face size when the picture is asked for. Each drawing call parses its string into
 * knots, joins them by cubic curves and paints at once, so later calls cover earlier ones.
 * Coordinates stay in face pixels throughout, as the painter carries the enlargement. Fill and
 * FillEdged leave their path behind as the clip for Patch, so a patch has to follow the shape it
 * marks.
 */
#include "Sketch.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "TileSet.h"

namespace quarnell::tools {
namespace {

// Drawn enlarged and then reduced, because clipping is not antialiased.
constexpr int kEnlargement = 8;
constexpr double kEdgeWidth = 0.7;

enum class Ends { Open, Joined };

struct Knot {
  QPointF at;
  bool corner;
};

// The '!' comes off before the numbers are read: "14,30!" gives the point (14, 30) with corner
// set. A word without two numbers ends the program.
std::vector<Knot> ParseKnots(const char* points) {
  std::vector<Knot> knots;
  for (QString word : QString::fromLatin1(points).split(' ', Qt::SkipEmptyParts)) {
    const bool corner = word.endsWith('!');
    if (corner) word.chop(1);
    bool hasX = false, hasY = false;
    const QPointF at(word.section(',', 0, 0).toDouble(&hasX), word.section(',', 1).toDouble(&hasY));
    if (!hasX || !hasY) qFatal("bad point \"%s\" in \"%s\"", qPrintable(word), points);
    knots.push_back({at, corner});
  }
  return knots;
}

double Length(QPointF v) { return QLineF({}, v).length(); }

QPainterPath CurveThrough(const char* points, Ends ends) {
  const std::vector<Knot> knots = ParseKnots(points);
  const int count = static_cast<int>(knots.size());
  const auto knot = [&](int i) {
    // Joined shapes wrap, so knot(-1) is the last one; in open lines an end knot stands in for its
    // missing neighbour. Either way there must be at least one knot.
    return knots[ends == Ends::Joined ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  const auto direction = [&](int i) {
    const QPointF chord = knot(i + 1).at - knot(i - 1).at;
    // A smooth knot's tangent runs parallel to the line between its neighbours, which must lie
    // apart because their distance is the divisor. A corner has no tangent, so its handles shrink
    // onto the knot.
    return knot(i).corner ? QPointF() : chord / Length(chord);
  };

  QPainterPath path(knot(0).at);
  for (int i = 0; i < (ends == Ends::Joined ? count : count - 1); ++i) {
    const QPointF from = knot(i).at, to = knot(i + 1).at;
    // Handles in proportion to the span keep a short span beside a long one from looping.
    const double handle = Length(to - from) / 3;
    path.cubicTo(from + direction(i) * handle, to - direction(i + 1) * handle, to);
  }
  return path;
}

QPen RoundPen(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

Sketch::Sketch()
    : canvas_(QSize(kCellWidth, kCellHeight) * kEnlargement, QImage::Format_ARGB32_Premultiplied) {
  canvas_.fill(Qt::transparent);
  // The painter stays open on the canvas for the life of the sketch.
  painter_.begin(&canvas_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.scale(kEnlargement, kEnlargement);
}

void Sketch::Fill(const QColor& colour, const char* points) {
  lastFilled_ = CurveThrough(points, Ends::Joined);
  painter_.fillPath(lastFilled_, colour);
}

void Sketch::FillEdged(const QColor& colour, const QColor& edge, const char* points) {
  // The fill covers the inner half of the stroke, so patches never cut into the edge.
  painter_.strokePath(CurveThrough(points, Ends::Joined), RoundPen(edge, 2 * kEdgeWidth));
  Fill(colour, points);
}

void Sketch::Patch(const QColor& colour, const char* points) {
  painter_.setClipPath(lastFilled_);
  painter_.fillPath(CurveThrough(points, Ends::Joined), colour);
  // Without this, later shapes would be confined to the last fill too.
  painter_.setClipping(false);
}

void Sketch::Line(const QColor& colour, double width, const char* points) {
  painter_.strokePath(CurveThrough(points, Ends::Open), RoundPen(colour, width));
}

void Sketch::Dot(const QColor& colour, double x, double y, double radius) {
  QPainterPath disc;
  disc.addEllipse(QPointF(x, y), radius, radius);
  painter_.fillPath(disc, colour);
}

QImage Sketch::Picture() const {
  return canvas_.scaled(kCellWidth, kCellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace quarnell::tools
