#pragma once

#include "model/Board.h"

namespace quarnell {

// One attempt at a deal that can be solved: it plays a game of blank tiles and gives each pair it
// takes off matching faces. True when all 144 tiles got faces. Grid is as on entry either way.
// Needs the freshly built grid of the current layout.
bool DealSolvable(Board& board);

}  // namespace quarnell
