#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace quarnell::tools {

constexpr int kCellWidth = 37;
constexpr int kCellHeight = 43;
constexpr int kColumns = 9;
constexpr int kBlankCell = 43;
constexpr int kSetWidth = 339;

// How one tile set draws its cells: frame colours, face ground, blank face and
// the picture of each kind (0..42, not 35) on the ground.
struct TileSetStyle {
  int height;
  QColor white;
  QColor olive;
  void (*ground)(QImage& cell);
  void (*blank)(QImage& cell);
  void (*face)(QPainter& p, int kind);
};

// The whole tile-set picture: face cells, blank cell, side image and mask.
QImage DrawTileSet(const TileSetStyle& style);

// One 37 x 43 cell of kind, framed.
QImage DrawCell(const TileSetStyle& style, int kind);

// The cream ground with its rows of lighter dots, shared by several sets.
void CreamGround(QImage& cell);

TileSetStyle MahjonggStyle();
TileSetStyle CardsStyle();
TileSetStyle AnimalsStyle();
TileSetStyle IconsStyle();

}  // namespace quarnell::tools
