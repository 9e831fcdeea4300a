/*
 * Text and disc drawing shared by the tile pictures. CentredText and Disc leave their font, pen or
 * brush set on the painter, so a caller must set its own again before it draws on. FittedText puts
 * the painter back as it found it.
 */
#include "Draw.h"

#include <QPainterPath>
#include <algorithm>

namespace quarnell::tools {

QFont PixelFont(const QString& family, double pixels, bool bold) {
  QFont font(family);
  // Fractions are cut off and the size stays at 1 or more, since Qt rejects a pixel size of zero
  // or below.
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void FittedText(QPainter& p, QPointF centre, double width, double height, const QString& text,
                const QFont& font, const QColor& colour) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return;
  // The smaller ratio keeps the proportions: ink of 10 x 20 in a 28 x 30 box is scaled by 1.5 to
  // 15 x 30.
  const double scale = std::min(width / ink.width(), height / ink.height());
  p.save();
  p.translate(centre);
  p.scale(scale, scale);
  p.translate(-ink.center());
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

void Disc(QPainter& p, QPointF centre, double radius, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace quarnell::tools
