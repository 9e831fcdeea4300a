#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Loads frmMain, prepares picMask and picPaint from the "MahJongg" picture,
// shows frmMain.
void Main(Board& b);

}  // namespace quarnell
