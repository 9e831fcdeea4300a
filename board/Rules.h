#pragma once

#include "board/model/Board.h"

namespace quarnell {

// Neighbour tests of the free rule; t is a tile number 1..144.
bool IsUncovered(const Board& b, TileNumber t);  // layer 10, or nothing above
bool IsLeftOpen(const Board& b, TileNumber t);   // column 0, or left cell empty
bool IsRightOpen(const Board& b, TileNumber t);  // column MaxX, or right cell empty
// On the board, uncovered, and open on one side.
bool IsFree(const Board& b, TileNumber t);

// Whether the faces of tiles a and b match (27..30 and 36..39 are classes).
bool TilesMatch(const Board& b, TileNumber a, TileNumber b2);
// The same rule on two face kinds.
bool FacesMatch(int fa, int fb);

// Rebuilds FreeTiles, FreeCount and MatchCount from Grid, then writes the
// captions of lblTiles (TilesLeft) and lblMatch (MatchCount).
void UpdateFreeTiles(Board& b);
// MatchCount from FreeTiles(1..FreeCount).
void CountMatches(Board& b);

// The highest-numbered free tile whose 38 x 44 hit box holds (px, py), or -1.
TileNumber TileAtPoint(const Board& b, std::int16_t px, std::int16_t py);

}  // namespace quarnell
