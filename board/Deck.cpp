/*
 * Fills, shuffles and uses up the deck of faces. ShuffleDeck must come first; a solvable deal then
 * alternates PickMatchingFaces, which only reads, with RemoveFromDeck. The live faces are Deck[0]
 * to Deck[DeckCount - 1].
 */
#include "board/Deck.h"

#include <cassert>

#include "board/Rules.h"

namespace quarnell {

void ShuffleDeck(Board& board) {
  board.Rnd.Reseed(board.Time.Timer());
  int pos = 0;
  // The five loops give 108 + 4 + 16 + 4 + 12 = 144 faces; kind 35 is not dealt.
  for (int k = 0; k <= 26; ++k) {
    for (int c = 0; c < 4; ++c) board.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int k = 27; k <= 30; ++k) board.Deck[pos++] = static_cast<std::uint8_t>(k);
  for (int k = 31; k <= 34; ++k) {
    for (int c = 0; c < 4; ++c) board.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int k = 36; k <= 39; ++k) board.Deck[pos++] = static_cast<std::uint8_t>(k);
  for (int k = 40; k <= 42; ++k) {
    for (int c = 0; c < 4; ++c) board.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int s = 0; s < 5000; ++s) {
    const int first = board.Rnd.Pick(kTileCount);
    const int second = board.Rnd.Pick(kTileCount);
    std::swap(board.Deck[first], board.Deck[second]);
  }
  board.DeckCount = kTileCount;
}

void RemoveFromDeck(Board& board, std::int16_t face) {
  int i = 0;
  while (board.Deck[i] != face) ++i;
  // Closes the gap in order. It ends at DeckCount - 2 because it reads the entry after j.
  for (int j = i; j <= board.DeckCount - 2; ++j) board.Deck[j] = board.Deck[j + 1];
  --board.DeckCount;
}

void PickMatchingFaces(Board& board, std::int16_t& face1, std::int16_t& face2) {
  const int drawn = board.Deck[board.Rnd.Pick(board.DeckCount)];
  // Four slots suffice: a kind has four copies, or a class four single faces.
  std::array<std::uint8_t, 4> Candidates{};  // the live faces of one match class
  int count = 0;
  for (int j = 0; j < board.DeckCount; ++j) {
    if (!FacesMatch(drawn, board.Deck[j])) continue;
    assert(count < std::ssize(Candidates));
    Candidates[count++] = board.Deck[j];
  }
  const auto [c1, c2] = board.Rnd.PickTwo(count);
  face1 = Candidates[c1];
  face2 = Candidates[c2];
}

}  // namespace quarnell
