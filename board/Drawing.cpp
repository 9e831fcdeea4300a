#include "board/Drawing.h"

#include "board/Background.h"
#include "board/Rules.h"
#include "board/Shadow.h"
#include "model/Grid.h"

namespace quarnell {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr int kFaceColumns = 9;

int FaceCellX(int kind) { return (kind % kFaceColumns) * kFaceWidth; }
int FaceCellY(int kind) { return (kind / kFaceColumns) * kFaceHeight; }

void PositionTile(Board& board, TileNumber i) {
  TileData& t = board.Tiles[i];
  t.ScreenX =
      static_cast<std::int16_t>(board.OriginX + kFaceWidth * t.GridX + kLayerShift * t.Layer);
  t.ScreenY =
      static_cast<std::int16_t>(board.OriginY + kFaceHeight * t.GridY - kLayerShift * t.Layer);
}

// Visits the cells of layers zFrom..TopLayer in drawing order: layer up, row
// down, column right to left, so each tile covers the sides of the tile to its
// right and of the tile above it.
template <typename Visit>
void ForCellsInDrawingOrder(const Board& board, int zFrom, Visit visit) {
  for (int z = zFrom; z <= board.TopLayer; ++z) {
    for (int y = 0; y <= board.MaxY; ++y) {
      for (int x = board.MaxX; x >= 0; --x) visit(x, y, z);
    }
  }
}

// Draws, in drawing order, every tile on the board from layer zFrom up.
template <typename Draw>
void DrawTilesOnBoard(Board& board, int zFrom, Draw draw) {
  ForCellsInDrawingOrder(board, zFrom, [&](int x, int y, int z) {
    const TileNumber t = board.GridAt(x, y, z);
    if (t != kNoTile) draw(board, t);
  });
}

}  // namespace

void DrawTile(Board& board, TileNumber i) {
  PositionTile(board, i);
  RedrawTile(board, i);
}

void RedrawTile(Board& board, TileNumber i) {
  DrawTileShadow(board, i);
  const TileData& t = board.Tiles[i];
  Surface& picBoard = board.Window.picBoard();
  const int bodyX = t.ScreenX - kLayerShift;
  BitBlt(picBoard, bodyX, t.ScreenY, kBodyWidth, kBodyHeight, board.Window.picMask(), 0, 0, SRCAND);
  BitBlt(picBoard, bodyX, t.ScreenY, kBodyWidth, kBodyHeight, board.Window.picPaint(), 0, 0,
         SRCPAINT);
  BitBlt(picBoard, t.ScreenX, t.ScreenY, kFaceWidth, kFaceHeight, *board.TileSetDC,
         FaceCellX(t.Face), FaceCellY(t.Face), SRCCOPY);
}

void DrawNewBoard(Board& board) {
  DrawBackground(board);
  ForCellsInDrawingOrder(board, 0, [&](int x, int y, int z) {
    const TileNumber t = FindTileAt(board, x, y, z);
    if (t != kNoTile) DrawTile(board, t);
  });
  UpdateFreeTiles(board);
}

void RedrawBoard(Board& board) {
  DrawBackground(board);
  DrawTilesOnBoard(board, 0, RedrawTile);
  UpdateFreeTiles(board);
}

void RepositionBoard(Board& board) {
  DrawBackground(board);
  DrawTilesOnBoard(board, 0, DrawTile);
  // Tiles waiting on the undo stack must come back in line with the board.
  for (int i = 1; i <= kTileCount; ++i) {
    const auto t = static_cast<TileNumber>(i);
    if (board.CellOf(t) == kNoTile) PositionTile(board, t);
  }
  UpdateFreeTiles(board);
}

void HighlightTile(Board& board, TileNumber i) {
  const TileData& t = board.Tiles[i];
  Surface& picBoard = board.Window.picBoard();
  picBoard.DrawMode = Pen::Copy;
  picBoard.FillBox(t.ScreenX, t.ScreenY, t.ScreenX + kFaceWidth - 1, t.ScreenY + kFaceHeight - 1,
                   kWhite);
  BitBlt(picBoard, t.ScreenX, t.ScreenY, kFaceWidth, kFaceHeight, *board.TileSetDC,
         FaceCellX(t.Face), FaceCellY(t.Face), SRCINVERT);
  DrawTilesOnBoard(board, t.Layer + 1, RedrawTile);
}

void UnhighlightTile(Board& board, TileNumber /*i*/) { RedrawBoard(board); }

}  // namespace quarnell
