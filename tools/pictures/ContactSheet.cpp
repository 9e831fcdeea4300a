/*
 * Lays several finished tile-set pictures side by side on one labelled sheet. DrawContactSheet
 * sizes and fills the canvas, then DrawSet cuts each picture into nine columns and five rows and
 * paints the enlarged cells through the same painter. Both use the same step and gap constants, so
 * a changed constant moves the drawing and the canvas size together.
 */
#include "ContactSheet.h"

#include <QPainter>

#include "Draw.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

constexpr int kScale = 2;
constexpr int kGap = 8;
constexpr int kLabel = 14;
constexpr int kTitle = 28;
constexpr int kStepX = kCellWidth * kScale + kGap;
constexpr int kStepY = kCellHeight * kScale + kLabel + kGap;
constexpr int kSetGap = 30;
constexpr int kSetWidthOnSheet = 9 * kStepX;

void DrawSet(QPainter& p, int left, const NamedSet& set) {
  CentredText(p, QRectF(left, 0, kSetWidthOnSheet, kTitle), set.name,
              PixelFont(kSansFont, 18, true), Qt::black);
  const QFont labelFont = PixelFont(kSansFont, 11);
  for (int cell = 0; cell < 45; ++cell) {
    const int x = left + (cell % 9) * kStepX, y = kTitle + (cell / 9) * kStepY;
    QRect source((cell % 9) * kCellWidth, (cell / 9) * kCellHeight, kCellWidth, kCellHeight);
    QString label = QString::number(cell);
    if (cell == 35) {
      source = QRect(297, 132, 41, 47);
      label = "side";
    } else if (cell == 44) {
      source = QRect(297, 182, 41, 47);
      label = "mask";
    } else if (cell == 43) {
      label = "blank";
    }
    const QImage part = set.picture.copy(source);
    p.drawImage(QRect(x, y, part.width() * kScale, part.height() * kScale), part);
    // The label hangs below the actual height of the part, so the side and mask, 47 * 2 = 94
    // pixels high, push theirs down instead of being written over.
    CentredText(p, QRectF(x, y + part.height() * kScale, kCellWidth * kScale, kLabel), label,
                labelFont, QColor(60, 60, 60));
  }
}

}  // namespace

QImage DrawContactSheet(const std::vector<NamedSet>& sets) {
  const int n = static_cast<int>(sets.size());
  // Needs at least one set: for n = 0 the width comes to -30 + 16 = -14, and QImage makes a null
  // image of that.
  QImage sheet(n * kSetWidthOnSheet + (n - 1) * kSetGap + 2 * kGap, kTitle + 5 * kStepY + 12,
               QImage::Format_RGB32);
  sheet.fill(QColor(150, 170, 150));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (int i = 0; i < n; ++i) DrawSet(p, kGap + i * (kSetWidthOnSheet + kSetGap), sets[i]);
  return sheet;
}

}  // namespace quarnell::tools
