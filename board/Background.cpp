#include "board/Background.h"

#include <cmath>
#include <cstdint>

namespace quarnell {

namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Fills the whole board without touching its draw mode: the picture modes
// leave the mode as they found it.
void FillBlank(Surface& board, std::int32_t colour) {
  const int mode = board.DrawMode;
  board.DrawMode = vbCopyPen;
  board.FillBox(0, 0, board.Width() - 1, board.Height() - 1, colour);
  board.DrawMode = mode;
}

}  // namespace

// Picture sizes, cut offsets and copy positions are held in 32 bits rather
// than 16, so a picture wider or higher than 32767 pixels is cut from its
// centre or repeated like any other instead of wrapping to a negative size.
void DrawBackground(Board& b) {
  Surface& board = b.Window->picBoard();
  const double bw = b.Window->BoardScaleWidth();
  const double bh = b.Window->BoardScaleHeight();

  if (!b.BackIsImage) {
    board.DrawMode = vbCopyPen;
    board.FillBox(0, 0, Round(bw), Round(bh), b.BackColour);
    return;
  }

  const Surface& skin = b.Window->picSkin();
  if (skin.Empty()) {
    FillBlank(board, b.Window->ButtonFaceColour());
    return;
  }
  const double sw = skin.Width();
  const double sh = skin.Height();

  if (b.BackStretch) {
    StretchBlt(board, 0, 0, Round(bw), Round(bh), skin, 0, 0, Round(sw), Round(sh), SRCCOPY);
    return;
  }

  if (bw < sw && bh < sh) {
    const auto cutX = static_cast<std::int32_t>(std::floor((sw - bw) / 2.0));
    const auto cutY = static_cast<std::int32_t>(std::floor((sh - bh) / 2.0));
    BitBlt(board, 0, 0, Round(bw), Round(bh), skin, cutX, cutY, SRCCOPY);
    return;
  }

  const std::int32_t pw = Round(sw);
  const std::int32_t ph = Round(sh);
  const auto across = static_cast<std::int32_t>(std::floor(bw / pw));
  const auto down = static_cast<std::int32_t>(std::floor(bh / ph));
  for (std::int32_t i = 0; i <= across; ++i) {
    const std::int32_t x = i * pw;
    for (std::int32_t j = 0; j <= down; ++j) {
      BitBlt(board, x, j * ph, pw, ph, skin, 0, 0, SRCCOPY);
    }
  }
}

}  // namespace quarnell
