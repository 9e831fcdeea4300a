#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Stores tile i's screen position from its cell and the origin, then draws
// it there: shadow, body (mask AND, side OR), face (copy).
void DrawTile(Board& b, TileNumber i);
// Draws tile i at its stored position.
void RedrawTile(Board& b, TileNumber i);

// Background, then every tile found by its record, with DrawTile; recount.
void DrawNewBoard(Board& b);
// Background, then every tile on the board at its stored position; recount.
void RedrawBoard(Board& b);
// Background, then every tile on the board with DrawTile, the positions of
// the tiles off the board made current too; recount.
void RepositionBoard(Board& b);

// Tile i's face inverted on white; the layers above drawn again.
void HighlightTile(Board& b, TileNumber i);
// RedrawBoard: every highlight goes. The argument is not read.
void UnhighlightTile(Board& b, TileNumber i);

}  // namespace quarnell
