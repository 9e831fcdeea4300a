#pragma once

#include "model/Board.h"

namespace quarnell {

// Reseeds from the clock, fills Deck with the 144 faces of a game, makes
// 5,000 random swaps, sets DeckCount to 144.
void ShuffleDeck(Board& board);

// Takes the first occurrence of face out of the live deck. It must be there.
void RemoveFromDeck(Board& board, std::int16_t face);

// Draws two different live deck entries of one match class; the deck is not
// changed. Needs DeckCount >= 2.
void PickMatchingFaces(Board& board, std::int16_t& face1, std::int16_t& face2);

}  // namespace quarnell
