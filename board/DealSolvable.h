#pragma once

#include <array>
#include <cstdint>

#include "board/Deck.h"
#include "board/Rules.h"

namespace quarnell {

// One pair of a solvable deal as it was dealt: the tiles free at that moment
// (Choices 1..Count, ascending), the two positions drawn and their faces.
struct DealtPair {
  int Pair;
  const std::array<TileNumber, 101>& Choices;
  int Count;
  int P1, P2;
  std::int16_t Face1, Face2;
};

namespace deal_detail {

using SavedGrid = std::array<TileNumber, kGridCells>;

// Copies the box x 0..MaxX, y 0..MaxY, z 0..TopLayer from one grid to another.
inline void CopyBox(const Board& b, const SavedGrid& from, SavedGrid& to) {
  for (int z = 0; z <= b.TopLayer; ++z) {
    for (int y = 0; y <= b.MaxY; ++y) {
      for (int x = 0; x <= b.MaxX; ++x) to[GridIndex(x, y, z)] = from[GridIndex(x, y, z)];
    }
  }
}

inline int PickFrom1(Board& b, int n) { return static_cast<int>(b.Rnd.Next() * n) + 1; }

}  // namespace deal_detail

// DealSolvable, telling watch about every pair dealt. The game passes a watch
// that does nothing; tests record the dealing order with it.
template <class Watch>
bool DealSolvableWatched(Board& b, Watch&& watch) {
  using namespace deal_detail;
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
    watch(DealtPair{q, choices, n, p1, p2, face1, face2});
    b.CellOf(choices[p1]) = kNoTile;
    b.CellOf(choices[p2]) = kNoTile;
  }
  CopyBox(b, saved, b.Grid);
  return true;
}

}  // namespace quarnell
