#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Deals and draws a new game of the layout named by cmbPattern, solvable
// when chkEasy is checked; empties the undo stack and starts the clock.
void NewGame(Board& b);
// Takes the matching free pair a, b off, redraws, records it, recounts.
void RemovePair(Board& b, TileNumber a, TileNumber b2);
void PushUndo(Board& b, TileNumber a, TileNumber b2);
// Puts the last pair back, redraws, recounts. Needs a recorded pair.
void UndoPair(Board& b);

}  // namespace quarnell
