#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace quarnell::tools {

// A flat-colour drawing the size of a tile face, on a transparent ground.
//
// Shapes are written as points in face pixels, "4,30 9,22.5 14,30!": a smooth
// curve runs through them and turns a corner at each point marked with '!'.
class Sketch {
 public:
  Sketch();

  void Fill(const QColor& colour, const char* points);
  // Fill with a thin edge, for coats too pale to show on a white ground.
  void FillEdged(const QColor& colour, const QColor& edge, const char* points);
  // A marking that shows only within the shape filled last.
  void Patch(const QColor& colour, const char* points);
  void Line(const QColor& colour, double width, const char* points);
  void Dot(const QColor& colour, double x, double y, double radius);

  // The drawing at the size of a face.
  QImage Picture() const;

 private:
  QImage canvas_;
  QPainter painter_;
  QPainterPath lastFilled_;
};

}  // namespace quarnell::tools
