#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/FakeWindow.h"

namespace quarnell::testing {

// The board state a removal and its undo must give back, with the drawn
// picture and the counters' captions.
struct BoardSnapshot {
  explicit BoardSnapshot(const Board& b, FakeWindow& w)
      : grid(b.Grid.begin(), b.Grid.end()),
        freeTiles(b.FreeTiles.begin() + 1, b.FreeTiles.begin() + b.FreeCount + 2),
        tilesLeft(b.TilesLeft),
        undoTop(b.UndoTop),
        freeCount(b.FreeCount),
        matchCount(b.MatchCount),
        tilesCaption(w.tilesCaption),
        matchCaption(w.matchCaption),
        pixels(w.picBoard().Bits(),
               w.picBoard().Bits() + w.picBoard().Width() * w.picBoard().Height()) {}

  bool operator==(const BoardSnapshot&) const = default;

  std::vector<TileNumber> grid;
  std::vector<TileNumber> freeTiles;  // positions 1..FreeCount and the closing -1
  int tilesLeft, undoTop, freeCount, matchCount;
  std::string tilesCaption, matchCaption;
  std::vector<Pixel> pixels;
};

// A short account for failure messages instead of thousands of numbers.
inline std::ostream& operator<<(std::ostream& os, const BoardSnapshot& s) {
  const auto onBoard =
      std::count_if(s.grid.begin(), s.grid.end(), [](TileNumber t) { return t > 0; });
  return os << "{cells " << onBoard << ", TilesLeft " << s.tilesLeft << ", UndoTop " << s.undoTop
            << ", FreeCount " << s.freeCount << ", MatchCount " << s.matchCount << ", captions "
            << s.tilesCaption << "/" << s.matchCaption << "}";
}

}  // namespace quarnell::testing
