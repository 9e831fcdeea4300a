/*
 * Ties the tile records to the cell lookup and to the board's place in the window. CalcBoardOrigin
 * must run before BuildGrid, which takes its box from MaxX and MaxY.
 */
#include "model/Grid.h"

#include <cmath>

namespace quarnell {

TileNumber FindTileAt(const Board& board, int x, int y, int z) {
  for (int i = 1; i <= kTileCount; ++i) {
    const TileData& t = board.Tiles[i];
    if (t.GridX == x && t.GridY == y && t.Layer == z) return static_cast<TileNumber>(i);
  }
  return kNoTile;
}

// Records outlast a tile's removal, so rebuilding also puts tiles taken off back into Grid.
void BuildGrid(Board& board) {
  board.TopLayer = 0;
  for (int z = 0; z < kGridLayers; ++z) {
    for (int x = board.MaxX; x >= 0; --x) {
      for (int y = 0; y <= board.MaxY; ++y) {
        const TileNumber t = FindTileAt(board, x, y, z);
        board.GridAt(x, y, z) = t;
        if (t != kNoTile && z > board.TopLayer) board.TopLayer = static_cast<std::int16_t>(z);
      }
    }
  }
}

void CalcBoardOrigin(Board& board) {
  board.MaxX = 0;
  board.MaxY = 0;
  for (int i = 1; i <= kTileCount; ++i) {
    if (board.Tiles[i].GridX > board.MaxX) board.MaxX = board.Tiles[i].GridX;
    if (board.Tiles[i].GridY > board.MaxY) board.MaxY = board.Tiles[i].GridY;
  }
  const double w = board.Window.picBoard().Width();
  const double h = board.Window.picBoard().Height();
  // Floor and a real division matter when the board is wider than the window: -55 / 2.0 gives -28,
  // not -27.
  board.OriginX = static_cast<std::int16_t>(std::floor((w - kFaceWidth * (board.MaxX + 1)) / 2.0));
  board.OriginY = static_cast<std::int16_t>(std::floor((h - kFaceHeight * (board.MaxY + 1)) / 2.0));
}

}  // namespace quarnell
