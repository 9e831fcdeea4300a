#pragma once

#include "model/Board.h"

namespace quarnell {

// Deals and draws a new game of the layout named by cmbPattern, solvable
// when chkEasy is checked; empties the undo stack and starts the clock.
// It never returns to the event loop, so no input is handled during a deal.
void NewGame(Board& board);
// Takes the matching free pair off, redraws, records it, recounts.
void RemovePair(Board& board, TileNumber first, TileNumber second);
void PushUndo(Board& board, TileNumber first, TileNumber second);
// Puts the last pair back, redraws, recounts. Needs a recorded pair.
void UndoPair(Board& board);

}  // namespace quarnell
