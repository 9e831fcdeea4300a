#pragma once

#include "model/Board.h"

namespace quarnell {

// Loads frmMain, prepares picMask and picPaint from the "MahJongg" picture,
// shows frmMain.
void Main(Board& board);

}  // namespace quarnell
