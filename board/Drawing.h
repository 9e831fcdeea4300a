#pragma once

#include "model/Board.h"

namespace quarnell {

// Stores tile i's screen position from its cell and the origin, then draws
// it there: shadow, body (mask AND, side OR), face (copy).
void DrawTile(Board& board, TileNumber i);
// Draws tile i at its stored position.
void RedrawTile(Board& board, TileNumber i);

// Background, then every tile found by its record, with DrawTile; recount.
void DrawNewBoard(Board& board);
// Background, then every tile on the board at its stored position; recount.
void RedrawBoard(Board& board);
// Background, then every tile on the board with DrawTile, the positions of
// the tiles off the board made current too; recount.
void RepositionBoard(Board& board);

// Tile i's face inverted on white; the layers above drawn again.
void HighlightTile(Board& board, TileNumber i);
// RedrawBoard: every highlight goes. The argument is not read.
void UnhighlightTile(Board& board, TileNumber i);

}  // namespace quarnell
