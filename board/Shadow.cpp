/*
 * Paints the strips of shadow that a raised tile throws to its right, below it and at the corner
 * between. A strip appears where the tile's side is open and the cell one layer down tests as
 * occupied. The tests read Grid, MaxX and MaxY, and the strips start from ScreenX and ScreenY, so
 * all of these must be current before DrawTileShadow runs.
 */
#include "board/Shadow.h"

#include "board/Rules.h"

namespace quarnell {

namespace {

// Empty cells hold -1. A Grid still at its initial zeros would read as occupied, so BuildGrid has
// to come first.
bool CellEmpty(const Board& board, int x, int y, int z) { return board.GridAt(x, y, z) < 0; }

}  // namespace

// Each guard answers "occupied" at the box edge, so no cell outside the box
// (or below layer 0) is ever read.
bool IsLowerUpRightEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  if (t.GridX == board.MaxX || t.GridY == 0 || t.Layer == 0) return false;
  return CellEmpty(board, t.GridX + 1, t.GridY - 1, t.Layer - 1);
}

bool IsLowerRightEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  if (t.GridX == board.MaxX || t.Layer == 0) return false;
  return CellEmpty(board, t.GridX + 1, t.GridY, t.Layer - 1);
}

bool IsDownEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  // No layer guard here: the cell read is on the tile's own layer.
  if (t.GridY == board.MaxY) return false;
  return CellEmpty(board, t.GridX, t.GridY + 1, t.Layer);
}

bool IsLowerDownEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  if (t.GridY == board.MaxY || t.Layer == 0) return false;
  return CellEmpty(board, t.GridX, t.GridY + 1, t.Layer - 1);
}

bool IsDownRightEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  if (t.GridX == board.MaxX || t.GridY == board.MaxY) return false;
  return CellEmpty(board, t.GridX + 1, t.GridY + 1, t.Layer);
}

bool IsLowerDownRightEmpty(const Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  if (t.GridX == board.MaxX || t.GridY == board.MaxY || t.Layer == 0) return false;
  return CellEmpty(board, t.GridX + 1, t.GridY + 1, t.Layer - 1);
}

void DrawTileShadow(Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  // Without this return the lower tests would answer false for layer 0, and strips would be drawn
  // with no layer beneath.
  if (t.Layer == 0) return;

  Surface& s = board.Window.picBoard();
  const int sx = t.ScreenX;
  const int sy = t.ScreenY;
  s.DrawMode = Pen::Mask;

  if (IsRightOpen(board, i)) {
    if (!IsLowerUpRightEmpty(board, i)) {  // top end of the right band
      // Each column starts one row lower, at 1, 2 and 3, which slants the top end down to the band
      // that begins at row 4.
      s.Line(sx + 37, sy + 1, sx + 37, sy + 3, kButtonFace);
      s.Line(sx + 38, sy + 2, sx + 38, sy + 3, kButtonFace);
      s.Line(sx + 39, sy + 3, sx + 39, sy + 3, kButtonFace);
    }
    if (!IsLowerRightEmpty(board, i)) {  // right band
      s.FillBox(sx + 33, sy + 4, sx + 39, sy + 46, kButtonFace);
    }
  }
  // Decided apart from the right band, by the diagonal neighbour on the same layer.
  if (IsDownRightEmpty(board, i) && !IsLowerDownRightEmpty(board, i)) {  // corner box
    s.FillBox(sx + 33, sy + 47, sx + 39, sy + 49, kButtonFace);
  }
  if (IsDownEmpty(board, i) && !IsLowerDownEmpty(board, i)) {  // bottom band
    // The rows start at -3, -2 and -1, slanting the left end.
    s.Line(sx - 3, sy + 47, sx + 33, sy + 47, kButtonFace);
    s.Line(sx - 2, sy + 48, sx + 33, sy + 48, kButtonFace);
    s.Line(sx - 1, sy + 49, sx + 33, sy + 49, kButtonFace);
  }
}

}  // namespace quarnell
