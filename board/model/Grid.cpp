/*
 * Derives the origin and the cell grid from the tile records; after a change of layout
 * CalcBoardOrigin goes first, since BuildGrid fills only the box up to MaxX and MaxY.
 */
#include "board/model/Grid.h"

#include <cmath>

namespace quarnell {

// Searches the records in order, so the lowest number wins if two tiles name the same cell.
TileNumber FindTileAt(const Board& b, int x, int y, int z) {
  for (int i = 1; i <= kTileCount; ++i) {
    const TileData& t = b.Tiles[i];
    if (t.GridX == x && t.GridY == y && t.Layer == z) return static_cast<TileNumber>(i);
  }
  return kNoTile;
}

void BuildGrid(Board& b) {
  b.TopLayer = 0;
  for (int z = 0; z < kGridLayers; ++z) {
    for (int x = b.MaxX; x >= 0; --x) {
      for (int y = 0; y <= b.MaxY; ++y) {
        const TileNumber t = FindTileAt(b, x, y, z);
        b.GridAt(x, y, z) = t;
        if (t != kNoTile && z > b.TopLayer) b.TopLayer = static_cast<std::int16_t>(z);
      }
    }
  }
}

void CalcBoardOrigin(Board& b) {
  b.MaxX = 0;
  b.MaxY = 0;
  for (int i = 1; i <= kTileCount; ++i) {
    if (b.Tiles[i].GridX > b.MaxX) b.MaxX = b.Tiles[i].GridX;
    if (b.Tiles[i].GridY > b.MaxY) b.MaxY = b.Tiles[i].GridY;
  }
  const double w = b.Window->BoardScaleWidth();
  const double h = b.Window->BoardScaleHeight();
  // Half the space left beside the columns; floor rounds down below zero too, so -5 spare pixels
  // give -3.
  b.OriginX = static_cast<std::int16_t>(std::floor((w - kFaceWidth * (b.MaxX + 1)) / 2.0));
  b.OriginY = static_cast<std::int16_t>(std::floor((h - kFaceHeight * (b.MaxY + 1)) / 2.0));
}

}  // namespace quarnell
