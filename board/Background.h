#pragma once

#include "model/Board.h"

namespace quarnell {

// Paints the whole of picBoard: solid colour, or picSkin blank, stretched,
// centre cut or repeated.
void DrawBackground(Board& board);

}  // namespace quarnell
