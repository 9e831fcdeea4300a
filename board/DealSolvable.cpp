#include <array>

#include "board/Deck.h"
#include "board/Rules.h"

namespace quarnell {

namespace {

using SavedGrid = std::array<TileNumber, kGridCells>;

// Copies the box x 0..MaxX, y 0..MaxY, z 0..TopLayer from one grid to another.
void CopyBox(const Board& b, const SavedGrid& from, SavedGrid& to) {
  for (int z = 0; z <= b.TopLayer; ++z) {
    for (int y = 0; y <= b.MaxY; ++y) {
      for (int x = 0; x <= b.MaxX; ++x) to[GridIndex(x, y, z)] = from[GridIndex(x, y, z)];
    }
  }
}

int PickFrom1(Board& b, int n) { return static_cast<int>(b.Rnd.Next() * n) + 1; }

}  // namespace

bool DealSolvable(Board& b) {
  ShuffleDeck(b);
  SavedGrid saved;
  CopyBox(b, b.Grid, saved);
  std::array<TileNumber, 101> choices{};
  for (int q = 1; q <= kTileCount / 2; ++q) {
    int n = 0;
    for (int i = 1; i <= kTileCount; ++i) {
      // The bound only guards the array: no layout has more than 88 stacks.
      if (IsFree(b, static_cast<TileNumber>(i)) && n < 100) {
        choices[++n] = static_cast<TileNumber>(i);
      }
    }
    if (n < 2) {
      CopyBox(b, saved, b.Grid);
      return false;
    }
    const int p1 = PickFrom1(b, n);
    int p2;
    do {
      p2 = PickFrom1(b, n);
    } while (p2 == p1);
    std::int16_t face1 = 0, face2 = 0;
    PickMatchingFaces(b, face1, face2);
    b.Tiles[choices[p1]].Face = static_cast<std::uint8_t>(face1);
    b.Tiles[choices[p2]].Face = static_cast<std::uint8_t>(face2);
    RemoveFromDeck(b, face1);
    RemoveFromDeck(b, face2);
    b.CellOf(choices[p1]) = kNoTile;
    b.CellOf(choices[p2]) = kNoTile;
  }
  CopyBox(b, saved, b.Grid);
  return true;
}

}  // namespace quarnell
