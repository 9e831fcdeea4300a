#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Paints the whole of picBoard: solid colour, or picSkin blank, stretched,
// centre cut or repeated.
void DrawBackground(Board& b);

}  // namespace quarnell
