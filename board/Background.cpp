/*
 * Paints the layer beneath the tiles, picking flat colour, blank, stretched, centred or repeated
 * picture from the board's settings and the picture's size. The stretched copy is kept in
 * board.Stretched beside its source picture.
 */
#include "board/Background.h"

#include "platform/Stretch.h"

namespace quarnell {

namespace {

// Every click repaints the background, so a picture is scaled only once for each board size.
const Surface& StretchedSkin(Board& board, const Picture& skin, int width, int height) {
  auto& [source, image] = board.Stretched;
  // A source that no longer exists locks to null and so differs from a live skin, which forces a
  // new copy.
  if (source.lock() != skin || image.Width() != width || image.Height() != height) {
    image.Resize(width, height);
    StretchBlt(image, *skin);
    source = skin;
  }
  return image;
}

}  // namespace

void DrawBackground(Board& board) {
  Surface& picBoard = board.Window.picBoard();
  const Picture& skin = board.Window.picSkin();
  const int width = picBoard.Width();
  const int height = picBoard.Height();

  if (!board.BackIsImage) {
    picBoard.DrawMode = Pen::Copy;
    picBoard.FillBox(0, 0, width, height, board.BackColour);
  } else if (!skin || skin->Empty()) {
    picBoard.Clear(kButtonFace);
  } else if (board.BackStretch) {
    BitBlt(picBoard, 0, 0, width, height, StretchedSkin(board, skin, width, height), 0, 0, SRCCOPY);
  } else if (width < skin->Width() && height < skin->Height()) {
    // Needs a picture larger both ways. One 1000 wide on a board 582 wide is cut from column (1000
    // - 582) / 2 = 209.
    BitBlt(picBoard, 0, 0, width, height, *skin, (skin->Width() - width) / 2,
           (skin->Height() - height) / 2, SRCCOPY);
  } else {
    RepeatBlt(picBoard, *skin);
  }
}

}  // namespace quarnell
