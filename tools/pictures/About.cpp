// The window icon, the About box's large icon and its banner.
#include "About.h"

#include <QPainter>

#include "Draw.h"

namespace quarnell::tools {
namespace {

const QColor kOlive(128, 128, 0), kRed(255, 0, 0), kWhite(255, 255, 255);

}  // namespace

QImage WindowIcon() {
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.fillRect(QRect(2, 2, 12, 13), kOlive);  // the body, seen at left and bottom
  p.fillRect(QRect(4, 1, 10, 12), QColor(255, 255, 0));
  p.fillRect(QRect(4, 1, 10, 1), kWhite);
  p.fillRect(QRect(4, 1, 1, 12), kWhite);
  // A red "middle" character: a box crossed by an upright stroke.
  p.setPen(kRed);
  p.setBrush(Qt::NoBrush);
  p.drawRect(6, 5, 6, 4);
  p.drawLine(9, 3, 9, 11);
  // The body's lower-left corner is cut like the tiles on the board.
  icon.setPixelColor(2, 2, Qt::transparent);
  icon.setPixelColor(13, 14, Qt::transparent);
  return icon;
}

QImage AboutIcon() {
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(QColor(9, 130, 4));
  QPainter p(&icon);
  p.fillRect(QRect(4, 3, 24, 27), QColor(128, 128, 0));
  p.fillRect(QRect(8, 2, 21, 24), QColor(252, 253, 131));
  p.fillRect(QRect(8, 2, 21, 1), kWhite);
  p.fillRect(QRect(8, 2, 1, 24), kWhite);
  p.setRenderHint(QPainter::Antialiasing);
  FittedText(p, QPointF(18.5, 14), 16, 19, QString(QChar(u'中')), PixelFont(kBrushFont, 40),
             QColor(240, 60, 20));
  return icon;
}

QImage AboutBanner() {
  QImage banner(309, 91, QImage::Format_RGB32);
  banner.fill(Qt::white);
  QPainter p(&banner);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont logo = PixelFont(kSansFont, 22, true);
  CentredText(p, QRectF(4, 4, 40, 30), "QT", logo, QColor(210, 20, 20));
  CentredText(p, QRectF(265, 4, 40, 30), "QT", logo, QColor(210, 20, 20));
  CentredText(p, QRectF(44, 6, 221, 14), "a tile-matching solitaire", PixelFont(kSansFont, 11),
              Qt::black);
  CentredText(p, QRectF(44, 20, 221, 14), "made by the Quarnell Tiles project",
              PixelFont(kSansFont, 11), Qt::black);
  FittedText(p, QPointF(154.5, 62), 290, 30, "Quarnell Tiles", PixelFont(kSansFont, 40, true),
             QColor(0, 64, 128));
  return banner;
}

}  // namespace quarnell::tools
