#include "board/Deck.h"

#include "board/Rules.h"

namespace quarnell {

namespace {

// A pick from 0..m-1: the floor of r * m, one draw.
int Pick(Board& b, int m) { return static_cast<int>(b.Rnd.Next() * m); }

}  // namespace

void ShuffleDeck(Board& b) {
  b.Rnd.Reseed(b.ClockInUse().Timer());
  int pos = 0;
  for (int k = 0; k <= 26; ++k) {
    for (int c = 0; c < 4; ++c) b.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int k = 27; k <= 30; ++k) b.Deck[pos++] = static_cast<std::uint8_t>(k);
  for (int k = 31; k <= 34; ++k) {
    for (int c = 0; c < 4; ++c) b.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int k = 36; k <= 39; ++k) b.Deck[pos++] = static_cast<std::uint8_t>(k);
  for (int k = 40; k <= 42; ++k) {
    for (int c = 0; c < 4; ++c) b.Deck[pos++] = static_cast<std::uint8_t>(k);
  }
  for (int s = 0; s < 5000; ++s) {
    const int a = Pick(b, kTileCount);
    const int c = Pick(b, kTileCount);
    std::swap(b.Deck[a], b.Deck[c]);
  }
  b.DeckCount = kTileCount;
}

void RemoveFromDeck(Board& b, std::int16_t face) {
  int i = 0;
  while (b.Deck[i] != face) ++i;
  for (int j = i; j <= b.DeckCount - 2; ++j) b.Deck[j] = b.Deck[j + 1];
  --b.DeckCount;
}

void PickMatchingFaces(Board& b, std::int16_t& face1, std::int16_t& face2) {
  std::array<std::int16_t, 11> candidates{};
  const int k = Pick(b, b.DeckCount);
  int n = 0;
  for (int j = 0; j < b.DeckCount; ++j) {
    // One class holds at most four faces; the bound only guards the array.
    if (FacesMatch(b.Deck[k], b.Deck[j]) && n < 10) candidates[++n] = static_cast<std::int16_t>(j);
  }
  const int c1 = Pick(b, n) + 1;
  int c2;
  do {
    c2 = Pick(b, n) + 1;
  } while (c2 == c1);
  face1 = b.Deck[candidates[c1]];
  face2 = b.Deck[candidates[c2]];
}

}  // namespace quarnell
