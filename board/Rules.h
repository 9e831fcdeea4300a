#pragma once

#include <optional>

#include "model/Board.h"

namespace quarnell {

// Neighbour tests of the free rule; t is a tile number 1..144.
bool IsUncovered(const Board& board, TileNumber t);  // layer 10, or nothing above
bool IsLeftOpen(const Board& board, TileNumber t);   // column 0, or left cell empty
bool IsRightOpen(const Board& board, TileNumber t);  // column MaxX, or right cell empty
// On the board, uncovered, and open on one side.
bool IsFree(const Board& board, TileNumber t);

// Whether the faces of two tiles match (27..30 and 36..39 are classes).
bool TilesMatch(const Board& board, TileNumber first, TileNumber second);
// The same rule on two face kinds.
bool FacesMatch(int fa, int fb);

// Rebuilds FreeTiles, FreeCount and MatchCount from Grid, then writes the
// captions of lblTiles (TilesLeft) and lblMatch (MatchCount).
void UpdateFreeTiles(Board& board);
// MatchCount from FreeTiles(1..FreeCount).
void CountMatches(Board& board);
// The matching free pair with the lowest tile numbers; none when MatchCount is 0.
std::optional<TilePair> FirstMatch(const Board& board);

// The highest-numbered free tile whose 38 x 44 hit box holds (px, py), or -1.
TileNumber TileAtPoint(const Board& board, std::int16_t px, std::int16_t py);

}  // namespace quarnell
