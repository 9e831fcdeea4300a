#include "board/DealSolvable.h"

namespace quarnell {

bool DealSolvable(Board& b) {
  return DealSolvableWatched(b, [](const DealtPair&) {});
}

}  // namespace quarnell
