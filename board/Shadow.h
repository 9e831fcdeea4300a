#pragma once

#include "model/Board.h"

namespace quarnell {

// The neighbour tests of the shadow; each answers false at once at its guard.
bool IsLowerUpRightEmpty(const Board& board, TileNumber i);    // (x+1, y-1, z-1)
bool IsLowerRightEmpty(const Board& board, TileNumber i);      // (x+1, y,   z-1)
bool IsDownEmpty(const Board& board, TileNumber i);            // (x,   y+1, z)
bool IsLowerDownEmpty(const Board& board, TileNumber i);       // (x,   y+1, z-1)
bool IsDownRightEmpty(const Board& board, TileNumber i);       // (x+1, y+1, z)
bool IsLowerDownRightEmpty(const Board& board, TileNumber i);  // (x+1, y+1, z-1)

// The drop shadow of a raised tile on the layer beneath, under mask pen in the
// button-face colour. Nothing for a tile on layer 0.
void DrawTileShadow(Board& board, TileNumber i);

}  // namespace quarnell
