#pragma once

#include <string>

#include "layouts/Patterns.h"
#include "model/Board.h"
#include "model/Grid.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/FakeWindow.h"

namespace quarnell::testing {

// A board wired to a fake window and a fixed clock, with a layout placed and
// its grid built the way a new game does it.
struct TestBoard : FakeMachine {
  FakeWindow window;
  Board board{window, machine};

  TestBoard() = default;
  explicit TestBoard(const std::string& layout) { Place(layout); }

  void Place(const std::string& layout) {
    window.pattern = layout;
    LoadPattern(board);
    board.TilesLeft = kTileCount;
    BuildGrid(board);
  }
};

}  // namespace quarnell::testing
