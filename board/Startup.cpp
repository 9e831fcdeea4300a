#include "board/Startup.h"

namespace quarnell {

namespace {

// Sizes the holder first, then copies the block of the tile-set picture in.
void PrepareTileImage(Surface& holder, const Surface& tileSet, int sx, int sy) {
  holder.Resize(kBodyWidth, kBodyHeight);
  BitBlt(holder, 0, 0, kBodyWidth, kBodyHeight, tileSet, sx, sy, SRCCOPY);
}

}  // namespace

void Main(Board& board) {
  BoardWindow& w = board.Window;
  w.LoadForm();
  PrepareTileImage(w.picMask(), w.TileSet(), 297, 182);
  PrepareTileImage(w.picPaint(), w.TileSet(), 297, 132);
  w.ShowForm();
}

}  // namespace quarnell
