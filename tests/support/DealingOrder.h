#pragma once

#include <vector>

#include "board/Deck.h"
#include "board/Rules.h"
#include "layouts/Patterns.h"
#include "model/Grid.h"

namespace quarnell::testing {

struct DealtPair {
  TileNumber first = kNoTile, second = kNoTile;
  std::int16_t face1 = 0, face2 = 0;
};

// The pairs that the next attempt of DealSolvable must deal, in order; fewer than 72 when it must
// fail. Worked out on a copy, from the generator's draws and the free tiles as play lists them.
// The generator's state after the attempt is left in after.
inline std::vector<DealtPair> ForeseeAttempt(Board copy, Random* after = nullptr) {
  std::vector<DealtPair> pairs;
  ShuffleDeck(copy);
  for (UpdateFreeTiles(copy); copy.FreeCount >= 2; UpdateFreeTiles(copy)) {
    const auto draw = [&] { return copy.FreeTiles[1 + int(copy.Rnd.Next() * copy.FreeCount)]; };
    DealtPair& pair = pairs.emplace_back();
    pair.first = draw();
    do {
      pair.second = draw();
    } while (pair.second == pair.first);
    PickMatchingFaces(copy, pair.face1, pair.face2);
    RemoveFromDeck(copy, pair.face1);
    RemoveFromDeck(copy, pair.face2);
    copy.CellOf(pair.first) = copy.CellOf(pair.second) = kNoTile;
  }
  if (after != nullptr) *after = copy.Rnd;
  return pairs;
}

// The moves that will clear the "Easy" game which the next NewGame deals.
inline std::vector<DealtPair> SolutionOfNextGame(Board copy) {
  copy.Rnd.Reseed(copy.Time.Timer());
  LoadPattern(copy);
  BuildGrid(copy);
  std::vector<DealtPair> pairs;
  while (pairs.size() < kTileCount / 2) pairs = ForeseeAttempt(copy, &copy.Rnd);
  return pairs;
}

}  // namespace quarnell::testing
