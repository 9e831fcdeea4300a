#include "board/Game.h"

#include "board/Deck.h"
#include "board/Drawing.h"
#include "board/Rules.h"
#include "board/model/Grid.h"
#include "layouts/Patterns.h"

namespace quarnell {

void NewGame(Board& b) {
  b.Window->SetFormEnabled(false);
  b.Rnd.Reseed(b.ClockInUse().Timer());
  LoadPattern(b);
  b.TilesLeft = kTileCount;
  BuildGrid(b);
  if (b.Window->EasyChecked()) {
    while (!DealSolvable(b)) {
    }
  } else {
    ShuffleDeck(b);
    for (int i = 1; i <= kTileCount; ++i) b.Tiles[i].Face = b.Deck[i - 1];
  }
  DrawNewBoard(b);
  b.UndoTop = 0;
  b.StartTime = b.ClockInUse().TimeOfDay();
  b.Window->SetTimerEnabled(true);
  b.Window->SetFormEnabled(true);
}

void RemovePair(Board& b, TileNumber a, TileNumber b2) {
  b.CellOf(a) = kNoTile;
  b.CellOf(b2) = kNoTile;
  RedrawBoard(b);
  b.TilesLeft = static_cast<std::int16_t>(b.TilesLeft - 2);
  PushUndo(b, a, b2);
  UpdateFreeTiles(b);
}

void PushUndo(Board& b, TileNumber a, TileNumber b2) {
  // A full stack means every tile is already off; never write past it.
  if (b.UndoTop > kTileCount - 2) return;
  b.UndoStack[++b.UndoTop] = a;
  b.UndoStack[++b.UndoTop] = b2;
}

void UndoPair(Board& b) {
  // With nothing recorded the stack's unused position 0 and memory before it
  // would be read as tiles.
  if (b.UndoTop < 2) return;
  TileNumber t = b.UndoStack[b.UndoTop];
  b.CellOf(t) = t;
  --b.UndoTop;
  t = b.UndoStack[b.UndoTop];
  b.CellOf(t) = t;
  --b.UndoTop;
  b.TilesLeft = static_cast<std::int16_t>(b.TilesLeft + 2);
  RedrawBoard(b);
}

}  // namespace quarnell
