#include "TileSet.h"

namespace quarnell::tools {
namespace {

constexpr int kBodyWidth = 41;
constexpr int kBodyHeight = 47;
constexpr QPoint kSideAt{297, 132};
constexpr QPoint kMaskAt{297, 182};
const QColor kOlive(132, 130, 68);
const QColor kTeal(4, 66, 68);
const QColor kCream(244, 230, 180);

void Frame(QImage& cell, QColor white, QColor olive) {
  const int r = kCellWidth - 1, b = kCellHeight - 1;
  for (int x = 0; x <= r; ++x) {
    cell.setPixelColor(x, 0, x == r ? olive : white);
    cell.setPixelColor(x, b, x == 0 ? white : olive);
  }
  for (int y = 0; y <= b; ++y) {
    cell.setPixelColor(0, y, white);
    cell.setPixelColor(r, y, olive);
  }
}

// The two corner triangles through which the background shows.
bool MaskIsWhite(int ox, int oy) { return ox + oy <= 3 || ox + oy >= 83; }

QImage DrawMask() {
  QImage mask(kBodyWidth, kBodyHeight, QImage::Format_RGB32);
  for (int oy = 0; oy < kBodyHeight; ++oy)
    for (int ox = 0; ox < kBodyWidth; ++ox)
      mask.setPixelColor(ox, oy, MaskIsWhite(ox, oy) ? Qt::white : Qt::black);
  return mask;
}

// The tile body: a left and a bottom strip of olive with a dark outer edge and
// a light lower-left diagonal; a face-coloured cell under where the face goes.
QImage DrawSide() {
  QImage side(kBodyWidth, kBodyHeight, QImage::Format_RGB32);
  side.fill(kOlive);
  QImage face(kCellWidth, kCellHeight, QImage::Format_RGB32);
  CreamGround(face);
  Frame(face, QColor(252, 254, 252), kOlive);
  QPainter(&side).drawImage(4, 0, face);
  for (int oy = 5; oy <= 45; ++oy) side.setPixelColor(0, oy, kTeal);
  for (int ox = 1; ox <= 35; ++ox) side.setPixelColor(ox, 46, kTeal);
  side.setPixelColor(3, 43, kCream);
  side.setPixelColor(2, 44, kCream);
  side.setPixelColor(1, 45, kCream);
  for (int oy = 0; oy < kBodyHeight; ++oy)
    for (int ox = 0; ox < kBodyWidth; ++ox)
      if (MaskIsWhite(ox, oy)) side.setPixelColor(ox, oy, Qt::black);
  return side;
}

}  // namespace

void CreamGround(QImage& cell) {
  cell.fill(kCream);
  // Short rows of two lighter dots, 3 pixels apart, every third row staggered.
  for (int y = 2; y < cell.height(); y += 3)
    for (int x = (y / 3) % 2 * 3; x + 1 < cell.width(); x += 6) {
      cell.setPixelColor(x, y, QColor(252, 242, 180));
      cell.setPixelColor(x + 1, y, QColor(252, 242, 180));
    }
}

QImage DrawCell(const TileSetStyle& style, int kind) {
  QImage cell(kCellWidth, kCellHeight, QImage::Format_RGB32);
  style.ground(cell);
  if (kind == kBlankCell) {
    style.blank(cell);
  } else {
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    style.face(p, kind);
  }
  Frame(cell, style.white, style.olive);
  return cell;
}

QImage DrawTileSet(const TileSetStyle& style) {
  QImage set(kSetWidth, style.height, QImage::Format_RGB32);
  set.fill(Qt::white);
  QPainter p(&set);
  for (int kind = 0; kind <= kBlankCell; ++kind) {
    if (kind == 35) continue;  // never dealt; lies under the side image
    p.drawImage((kind % kColumns) * kCellWidth, (kind / kColumns) * kCellHeight,
                DrawCell(style, kind));
  }
  p.drawImage(kSideAt, DrawSide());
  p.drawImage(kMaskAt, DrawMask());
  return set;
}

}  // namespace quarnell::tools
