#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Reseeds from the clock, fills Deck with the 144 faces of a game, makes
// 5,000 random swaps, sets DeckCount to 144.
void ShuffleDeck(Board& b);

// Takes the first occurrence of face out of the live deck. It must be there.
void RemoveFromDeck(Board& b, std::int16_t face);

// Draws two different live deck entries of one match class; the deck is not
// changed. Needs DeckCount >= 2.
void PickMatchingFaces(Board& b, std::int16_t& face1, std::int16_t& face2);

// One attempt at a deal that can be solved by taking the pairs off in dealing
// order. True when all 144 tiles got faces. Grid is as on entry either way.
// Needs the freshly built grid of the current layout.
bool DealSolvable(Board& b);

}  // namespace quarnell
