#include "board/Rules.h"

#include <string>

namespace quarnell {

bool IsUncovered(const Board& b, TileNumber t) {
  const TileData& r = b.Tiles[t];
  if (r.Layer == kGridLayers - 1) return true;
  return b.GridAt(r.GridX, r.GridY, r.Layer + 1) == kNoTile;
}

bool IsLeftOpen(const Board& b, TileNumber t) {
  const TileData& r = b.Tiles[t];
  if (r.GridX == 0) return true;
  return b.GridAt(r.GridX - 1, r.GridY, r.Layer) == kNoTile;
}

bool IsRightOpen(const Board& b, TileNumber t) {
  const TileData& r = b.Tiles[t];
  if (r.GridX == b.MaxX) return true;
  return b.GridAt(r.GridX + 1, r.GridY, r.Layer) == kNoTile;
}

bool IsFree(const Board& b, TileNumber t) {
  if (b.CellOf(t) == kNoTile) return false;
  // Evaluate all three tests, as the rule reads; they have no side effects.
  const bool uncovered = IsUncovered(b, t);
  const bool left = IsLeftOpen(b, t);
  const bool right = IsRightOpen(b, t);
  return uncovered && (left || right);
}

bool FacesMatch(int fa, int fb) {
  if (fa == fb) return true;
  if (fa >= 27 && fa <= 30) return fb >= 27 && fb <= 30;
  if (fa >= 36 && fa <= 39) return fb >= 36 && fb <= 39;
  return false;
}

bool TilesMatch(const Board& b, TileNumber a, TileNumber b2) {
  return FacesMatch(b.Tiles[a].Face, b.Tiles[b2].Face);
}

void CountMatches(Board& b) {
  b.MatchCount = 0;
  for (int i = 1; i <= b.FreeCount; ++i) {
    for (int j = i + 1; j <= b.FreeCount; ++j) {
      if (TilesMatch(b, b.FreeTiles[i], b.FreeTiles[j])) ++b.MatchCount;
    }
  }
}

void UpdateFreeTiles(Board& b) {
  b.FreeCount = 0;
  int p = 1;
  for (int t = 1; t <= kTileCount; ++t) {
    if (IsFree(b, static_cast<TileNumber>(t))) {
      b.FreeTiles[p] = static_cast<TileNumber>(t);
      ++p;
      ++b.FreeCount;
    }
  }
  b.FreeTiles[p] = kNoTile;
  CountMatches(b);
  b.Window->SetTilesCaption(std::to_string(b.TilesLeft));
  b.Window->SetMatchCaption(std::to_string(b.MatchCount));
}

TileNumber TileAtPoint(const Board& b, std::int16_t px, std::int16_t py) {
  TileNumber result = kNoTile;
  for (std::size_t i = 1; i < b.FreeTiles.size() && b.FreeTiles[i] >= 0; ++i) {
    const TileNumber t = b.FreeTiles[i];
    const TileData& r = b.Tiles[t];
    if (r.ScreenX <= px && px <= r.ScreenX + kFaceWidth && r.ScreenY <= py &&
        py <= r.ScreenY + kFaceHeight) {
      result = t;
    }
  }
  return result;
}

}  // namespace quarnell
