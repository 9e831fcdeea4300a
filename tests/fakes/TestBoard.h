#pragma once

#include <string>

#include "board/model/Board.h"
#include "board/model/Grid.h"
#include "fakes/FakeWindow.h"
#include "layouts/Patterns.h"

namespace quarnell::testing {

// A board wired to a fake window and a fixed clock, with a layout placed and
// its grid built the way a new game does it.
struct TestBoard {
  FakeWindow window;
  FakeClock clock;
  Board board;

  TestBoard() {
    board.Window = &window;
    board.Time = &clock;
  }
  explicit TestBoard(const std::string& layout) : TestBoard() { Place(layout); }

  void Place(const std::string& layout) {
    window.pattern = layout;
    LoadPattern(board);
    board.TilesLeft = kTileCount;
    BuildGrid(board);
  }
};

}  // namespace quarnell::testing
