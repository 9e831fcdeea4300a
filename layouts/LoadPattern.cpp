#include <algorithm>
#include <cassert>

#include "layouts/Patterns.h"
#include "model/Grid.h"

namespace quarnell {

namespace {

int StackHeight(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

int TallestStack(const Pattern& p) {
  int top = 0;
  for (std::string_view row : p.Rows) {
    for (char c : row) top = std::max(top, StackHeight(c));
  }
  return top;
}

// No layout puts two tiles in one cell, so two records in the same cell mean
// that no layout has been placed since the start of the run.
bool NoLayoutPlaced(const Board& board) {
  const TileData& first = board.Tiles[1];
  const TileData& second = board.Tiles[2];
  return first.GridX == second.GridX && first.GridY == second.GridY && first.Layer == second.Layer;
}

}  // namespace

void PlacePattern(Board& board, const Pattern& p) {
  int next = 1;
  const int layers = TallestStack(p);
  for (int z = 0; z < layers; ++z) {
    for (std::size_t y = 0; y < p.Rows.size(); ++y) {
      const std::string_view row = p.Rows[y];
      for (std::size_t x = 0; x < row.size(); ++x) {
        if (StackHeight(row[x]) > z) {
          assert(next <= kTileCount);
          TileData& t = board.Tiles[next++];
          t.GridX = static_cast<std::uint8_t>(x);
          t.GridY = static_cast<std::uint8_t>(y);
          t.Layer = static_cast<std::uint8_t>(z);
        }
      }
    }
  }
}

void LoadPattern(Board& board) {
  const std::string text = board.Window.PatternText();
  const auto match = std::find_if(PatternTable.begin(), PatternTable.end(),
                                  [&](const Pattern& p) { return p.Name == text; });
  if (match != PatternTable.end()) {
    PlacePattern(board, *match);
  } else if (NoLayoutPlaced(board)) {
    // The board needs 144 distinct cells even when the very first name is
    // unknown: fall back to the first layout of the table.
    PlacePattern(board, PatternTable.front());
  }
  CalcBoardOrigin(board);
}

}  // namespace quarnell
