/*
 * Describes the traditional tile set as a TileSetStyle whose face function splits the kinds into
 * ranges and passes on the position within each.
 */
#include "Mahjongg.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

void MahjonggFace(QPainter& p, int kind) {
  using namespace mahjongg;
  if (kind < 9) return Circles(p, kind + 1);
  // The tests rely on their order: kind 10 has failed the first and becomes bamboo 2.
  if (kind < 18) return Bamboo(p, kind - 8);
  if (kind < 27) return Character(p, kind - 17);
  if (kind < 31) return Flower(p, kind - 27);
  if (kind < 35) return Wind(p, kind - 31);
  if (kind < 40) return Plant(p, kind - 36);
  Dragon(p, kind - 40);
}

void NoBlank(QImage&) {}  // the blank face is the plain textured ground

}  // namespace

TileSetStyle MahjonggStyle() {
  return {246, QColor(252, 254, 252), QColor(132, 130, 68), CreamGround, NoBlank, MahjonggFace};
}

}  // namespace quarnell::tools
