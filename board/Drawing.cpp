#include "board/Drawing.h"

#include "board/Background.h"
#include "board/Rules.h"
#include "board/Shadow.h"
#include "board/model/Grid.h"

namespace quarnell {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr int kFaceColumns = 9;

// Before the window has chosen a tile set there is no face to draw.
const Surface& CurrentTileSet(const Board& b) {
  static const Surface none;
  return b.TileSetDC != nullptr ? *b.TileSetDC : none;
}

int FaceCellX(int kind) { return (kind % kFaceColumns) * kFaceWidth; }
int FaceCellY(int kind) { return (kind / kFaceColumns) * kFaceHeight; }

void PositionTile(Board& b, TileNumber i) {
  TileData& t = b.Tiles[i];
  t.ScreenX = static_cast<std::int16_t>(b.OriginX + kFaceWidth * t.GridX + kLayerShift * t.Layer);
  t.ScreenY = static_cast<std::int16_t>(b.OriginY + kFaceHeight * t.GridY - kLayerShift * t.Layer);
}

// Visits the cells of layers zFrom..TopLayer in drawing order: layer up, row
// down, column right to left, so each tile covers the sides of the tile to its
// right and of the tile above it.
template <typename Visit>
void ForCellsInDrawingOrder(const Board& b, int zFrom, Visit visit) {
  for (int z = zFrom; z <= b.TopLayer; ++z) {
    for (int y = 0; y <= b.MaxY; ++y) {
      for (int x = b.MaxX; x >= 0; --x) visit(x, y, z);
    }
  }
}

// Draws, in drawing order, every tile on the board from layer zFrom up.
template <typename Draw>
void DrawTilesOnBoard(Board& b, int zFrom, Draw draw) {
  ForCellsInDrawingOrder(b, zFrom, [&](int x, int y, int z) {
    const TileNumber t = b.GridAt(x, y, z);
    if (t != kNoTile) draw(b, t);
  });
}

}  // namespace

void DrawTile(Board& b, TileNumber i) {
  PositionTile(b, i);
  RedrawTile(b, i);
}

void RedrawTile(Board& b, TileNumber i) {
  DrawTileShadow(b, i);
  const TileData& t = b.Tiles[i];
  Surface& board = b.Window->picBoard();
  const int bodyX = t.ScreenX - kLayerShift;
  BitBlt(board, bodyX, t.ScreenY, kBodyWidth, kBodyHeight, b.Window->picMask(), 0, 0, SRCAND);
  BitBlt(board, bodyX, t.ScreenY, kBodyWidth, kBodyHeight, b.Window->picPaint(), 0, 0, SRCPAINT);
  BitBlt(board, t.ScreenX, t.ScreenY, kFaceWidth, kFaceHeight, CurrentTileSet(b), FaceCellX(t.Face),
         FaceCellY(t.Face), SRCCOPY);
}

void DrawNewBoard(Board& b) {
  DrawBackground(b);
  ForCellsInDrawingOrder(b, 0, [&](int x, int y, int z) {
    const TileNumber t = FindTileAt(b, x, y, z);
    if (t != kNoTile) DrawTile(b, t);
  });
  UpdateFreeTiles(b);
}

void RedrawBoard(Board& b) {
  DrawBackground(b);
  DrawTilesOnBoard(b, 0, RedrawTile);
  UpdateFreeTiles(b);
}

void RepositionBoard(Board& b) {
  DrawBackground(b);
  DrawTilesOnBoard(b, 0, DrawTile);
  // Tiles waiting on the undo stack must come back in line with the board.
  for (int i = 1; i <= kTileCount; ++i) {
    const auto t = static_cast<TileNumber>(i);
    if (b.CellOf(t) == kNoTile) PositionTile(b, t);
  }
  UpdateFreeTiles(b);
}

void HighlightTile(Board& b, TileNumber i) {
  const TileData& t = b.Tiles[i];
  Surface& board = b.Window->picBoard();
  board.DrawMode = vbCopyPen;
  board.FillBox(t.ScreenX, t.ScreenY, t.ScreenX + kFaceWidth - 1, t.ScreenY + kFaceHeight - 1,
                kWhite);
  BitBlt(board, t.ScreenX, t.ScreenY, kFaceWidth, kFaceHeight, CurrentTileSet(b), FaceCellX(t.Face),
         FaceCellY(t.Face), SRCINVERT);
  DrawTilesOnBoard(b, t.Layer + 1, RedrawTile);
}

void UnhighlightTile(Board& b, TileNumber /*i*/) { RedrawBoard(b); }

}  // namespace quarnell
