#include "board/Shadow.h"

#include "board/Rules.h"

namespace quarnell {

namespace {

bool CellEmpty(const Board& b, int x, int y, int z) { return b.GridAt(x, y, z) < 0; }

}  // namespace

// Each guard answers "occupied" at the box edge, so no cell outside the box
// (or below layer 0) is ever read.
bool IsLowerUpRightEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridX == b.MaxX || t.GridY == 0 || t.Layer == 0) return false;
  return CellEmpty(b, t.GridX + 1, t.GridY - 1, t.Layer - 1);
}

bool IsLowerRightEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridX == b.MaxX || t.Layer == 0) return false;
  return CellEmpty(b, t.GridX + 1, t.GridY, t.Layer - 1);
}

bool IsDownEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridY == b.MaxY) return false;
  return CellEmpty(b, t.GridX, t.GridY + 1, t.Layer);
}

bool IsLowerDownEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridY == b.MaxY || t.Layer == 0) return false;
  return CellEmpty(b, t.GridX, t.GridY + 1, t.Layer - 1);
}

bool IsDownRightEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridX == b.MaxX || t.GridY == b.MaxY) return false;
  return CellEmpty(b, t.GridX + 1, t.GridY + 1, t.Layer);
}

bool IsLowerDownRightEmpty(const Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.GridX == b.MaxX || t.GridY == b.MaxY || t.Layer == 0) return false;
  return CellEmpty(b, t.GridX + 1, t.GridY + 1, t.Layer - 1);
}

void DrawTileShadow(Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  if (t.Layer == 0) return;

  Surface& s = b.Window->picBoard();
  const std::int32_t shadow = b.Window->ButtonFaceColour();
  const int sx = t.ScreenX;
  const int sy = t.ScreenY;
  s.DrawMode = vbMaskPen;

  if (IsRightOpen(b, i)) {
    if (!IsLowerUpRightEmpty(b, i)) {  // A1: top end of the right band
      s.Line(sx + 37, sy + 1, sx + 37, sy + 3, shadow);
      s.Line(sx + 38, sy + 2, sx + 38, sy + 3, shadow);
      s.Line(sx + 39, sy + 3, sx + 39, sy + 3, shadow);
    }
    if (!IsLowerRightEmpty(b, i)) {  // A2: right band
      s.FillBox(sx + 33, sy + 4, sx + 39, sy + 46, shadow);
    }
  }
  if (IsDownRightEmpty(b, i) && !IsLowerDownRightEmpty(b, i)) {  // B: corner box
    s.FillBox(sx + 33, sy + 47, sx + 39, sy + 49, shadow);
  }
  if (IsDownEmpty(b, i) && !IsLowerDownEmpty(b, i)) {  // C: bottom band
    s.Line(sx - 3, sy + 47, sx + 33, sy + 47, shadow);
    s.Line(sx - 2, sy + 48, sx + 33, sy + 48, shadow);
    s.Line(sx - 1, sy + 49, sx + 33, sy + 49, shadow);
  }
}

}  // namespace quarnell
