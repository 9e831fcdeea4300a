/*
 * Describes the icon tile set as a TileSetStyle whose face function folds the kinds that share a
 * symbol onto the one number icons::Draw knows.
 */
#include "Icons.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

void WhiteGround(QImage& cell) { cell.fill(Qt::white); }

void IconFace(QPainter& p, int kind) {
  // Kinds 27..30 share the target, 36..39 the star.
  if (kind >= 27 && kind <= 30) return icons::Draw(p, 27);
  if (kind >= 36 && kind <= 39) return icons::Draw(p, 36);
  icons::Draw(p, kind);
}

}  // namespace

TileSetStyle IconsStyle() {
  return {231, QColor(252, 254, 252), QColor(132, 130, 68), WhiteGround, CreamGround, IconFace};
}

}  // namespace quarnell::tools
