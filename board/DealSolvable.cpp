#include "board/DealSolvable.h"

#include "board/Deck.h"
#include "board/Rules.h"

namespace quarnell {

namespace {

// Gives two free tiles matching faces and takes them off; false when fewer than two are free.
bool DealPair(Board& board) {
  std::array<TileNumber, kTileCount> Choices;
  int count = 0;
  for (TileNumber t = 1; t <= kTileCount; ++t) {
    if (IsFree(board, t)) Choices[count++] = t;
  }
  if (count < 2) return false;

  const auto [p1, p2] = board.Rnd.PickTwo(count);
  std::int16_t face1 = 0, face2 = 0;
  PickMatchingFaces(board, face1, face2);
  for (const auto& [tile, face] : {std::pair(Choices[p1], face1), std::pair(Choices[p2], face2)}) {
    board.Tiles[tile].Face = static_cast<std::uint8_t>(face);
    RemoveFromDeck(board, face);
    board.CellOf(tile) = kNoTile;
  }
  return true;
}

}  // namespace

bool DealSolvable(Board& board) {
  ShuffleDeck(board);
  const auto SavedGrid = board.Grid;
  bool dealt = true;
  while (dealt && board.DeckCount > 0) dealt = DealPair(board);
  board.Grid = SavedGrid;
  return dealt;
}

}  // namespace quarnell
