/*
 * Decides which tiles can be played and which pairs match. UpdateFreeTiles scans the grid with
 * IsFree and fills FreeTiles, and the match and mouse lookups then read that list instead of the
 * grid, so it must run after each change of the grid.
 */
#include "board/Rules.h"

#include <string>

namespace quarnell {

bool IsUncovered(const Board& board, TileNumber t) {
  const TileData& r = board.Tiles[t];
  // The top layer has nothing above it, and reading one layer higher would leave the grid.
  if (r.Layer == kGridLayers - 1) return true;
  return board.GridAt(r.GridX, r.GridY, r.Layer + 1) == kNoTile;
}

bool IsLeftOpen(const Board& board, TileNumber t) {
  const TileData& r = board.Tiles[t];
  if (r.GridX == 0) return true;
  return board.GridAt(r.GridX - 1, r.GridY, r.Layer) == kNoTile;
}

bool IsRightOpen(const Board& board, TileNumber t) {
  const TileData& r = board.Tiles[t];
  if (r.GridX == board.MaxX) return true;
  return board.GridAt(r.GridX + 1, r.GridY, r.Layer) == kNoTile;
}

bool IsFree(const Board& board, TileNumber t) {
  // The cell is tested first because a removed tile keeps its coordinates and could otherwise pass
  // as free.
  return board.CellOf(t) != kNoTile && IsUncovered(board, t) &&
         (IsLeftOpen(board, t) || IsRightOpen(board, t));
}

// Equal kinds match, and so do different ones within a class: 27 with 30 does, 30 with 31 does
// not.
bool FacesMatch(int fa, int fb) {
  if (fa == fb) return true;
  if (fa >= 27 && fa <= 30) return fb >= 27 && fb <= 30;
  if (fa >= 36 && fa <= 39) return fb >= 36 && fb <= 39;
  return false;
}

bool TilesMatch(const Board& board, TileNumber first, TileNumber second) {
  return FacesMatch(board.Tiles[first].Face, board.Tiles[second].Face);
}

// Counts pairs, not tiles: three free tiles of one kind give 3 matches, four give 6.
void CountMatches(Board& board) {
  board.MatchCount = 0;
  for (int i = 1; i <= board.FreeCount; ++i) {
    for (int j = i + 1; j <= board.FreeCount; ++j) {
      if (TilesMatch(board, board.FreeTiles[i], board.FreeTiles[j])) ++board.MatchCount;
    }
  }
}

std::optional<TilePair> FirstMatch(const Board& board) {
  for (int i = 1; i <= board.FreeCount; ++i) {
    for (int j = i + 1; j <= board.FreeCount; ++j) {
      const TilePair pair(board.FreeTiles[i], board.FreeTiles[j]);
      if (TilesMatch(board, pair.first, pair.second)) return pair;
    }
  }
  return std::nullopt;
}

void UpdateFreeTiles(Board& board) {
  board.FreeCount = 0;
  int p = 1;
  for (int t = 1; t <= kTileCount; ++t) {
    if (IsFree(board, static_cast<TileNumber>(t))) {
      board.FreeTiles[p] = static_cast<TileNumber>(t);
      ++p;
      ++board.FreeCount;
    }
  }
  // Ends the list for TileAtPoint, which stops at the first negative entry and does not read
  // FreeCount.
  board.FreeTiles[p] = kNoTile;
  CountMatches(board);
  // TilesLeft is shown as it stands, not counted here, so callers set it beforehand.
  board.Window.SetTilesCaption(std::to_string(board.TilesLeft));
  board.Window.SetMatchCaption(std::to_string(board.MatchCount));
}

TileNumber TileAtPoint(const Board& board, std::int16_t px, std::int16_t py) {
  TileNumber result = kNoTile;
  for (std::size_t i = 1; board.FreeTiles[i] >= 0; ++i) {
    const TileNumber t = board.FreeTiles[i];
    const TileData& r = board.Tiles[t];
    if (r.ScreenX <= px && px <= r.ScreenX + kFaceWidth && r.ScreenY <= py &&
        py <= r.ScreenY + kFaceHeight) {
      // The search goes on after a hit, so the highest number wins where hit boxes overlap.
      result = t;
    }
  }
  return result;
}

}  // namespace quarnell
