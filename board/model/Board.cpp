/*
 * Falls back to one static system clock when Time is null, so the returned reference outlives the
 * call.
 */
#include "board/model/Board.h"

namespace quarnell {

const Clock& Board::ClockInUse() const {
  static const SystemClock system;
  return Time != nullptr ? *Time : system;
}

}  // namespace quarnell
