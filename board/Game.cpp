/*
 * Starts a game and takes pairs off or puts them back. UndoStack is filled from index 1, with
 * UndoTop at its last entry and 0 when empty, and TilesLeft moves by two with each pair.
 */
#include "board/Game.h"

#include <cassert>

#include "board/DealSolvable.h"
#include "board/Deck.h"
#include "board/Drawing.h"
#include "board/Rules.h"
#include "layouts/Patterns.h"
#include "model/Grid.h"

namespace quarnell {

void NewGame(Board& board) {
  board.Rnd.Reseed(board.Time.Timer());
  LoadPattern(board);
  board.TilesLeft = kTileCount;
  BuildGrid(board);
  if (board.Window.EasyChecked()) {
    // Trying again is possible because a failed attempt restores Grid and the next one fills the
    // deck anew.
    while (!DealSolvable(board)) {
    }
  } else {
    ShuffleDeck(board);
    for (int i = 1; i <= kTileCount; ++i) board.Tiles[i].Face = board.Deck[i - 1];
  }
  DrawNewBoard(board);
  board.UndoTop = 0;
  board.StartTime = board.Time.TimeOfDay();
  board.Window.EnableTimer();
}

void RemovePair(Board& board, TileNumber first, TileNumber second) {
  board.CellOf(first) = kNoTile;
  board.CellOf(second) = kNoTile;
  RedrawBoard(board);
  board.TilesLeft = static_cast<std::int16_t>(board.TilesLeft - 2);
  PushUndo(board, first, second);
  // RedrawBoard has recounted already, but with the old TilesLeft; this call writes the new
  // number, 142 after the first pair.
  UpdateFreeTiles(board);
}

void PushUndo(Board& board, TileNumber first, TileNumber second) {
  assert(board.UndoTop + 2 <= kTileCount);
  board.UndoStack[++board.UndoTop] = first;
  board.UndoStack[++board.UndoTop] = second;
}

void UndoPair(Board& board) {
  assert(board.UndoTop >= 2);
  for (int n = 0; n < 2; ++n) {
    const TileNumber t = board.UndoStack[board.UndoTop--];
    board.CellOf(t) = t;
  }
  // Raised before the redraw, which writes the caption.
  board.TilesLeft = static_cast<std::int16_t>(board.TilesLeft + 2);
  RedrawBoard(board);
}

}  // namespace quarnell
