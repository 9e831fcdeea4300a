#pragma once

#include "model/Board.h"

namespace quarnell {

// The lowest tile number whose record lies in cell (x, y, z), on the board
// or not; -1 when none. Reads Tiles only.
TileNumber FindTileAt(const Board& board, int x, int y, int z);

// Rebuilds Grid over the box x 0..MaxX, y 0..MaxY, all layers, from the tile
// records, and sets TopLayer. MaxX and MaxY must be current.
void BuildGrid(Board& board);

// Sets MaxX and MaxY from the 144 records, and OriginX and OriginY so that
// the layer-0 face grid is centred in picBoard's drawing area (floors).
void CalcBoardOrigin(Board& board);

}  // namespace quarnell
