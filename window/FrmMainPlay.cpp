// The handlers through which a game is played.
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <cmath>

#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "window/FrmGameOver.h"
#include "window/FrmMain.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

namespace {

constexpr std::int32_t kHintCostSeconds = 60;

// A button pressed on the board can be released anywhere. Outside the drawing area nothing is
// hit, not even a tile that a small window cuts off there.
TileNumber TileUnderPointer(Board& board, double x, double y) {
  const double px = std::nearbyint(x);
  const double py = std::nearbyint(y);
  const Surface& area = board.Window.picBoard();
  if (px < 0 || px >= area.Width() || py < 0 || py >= area.Height()) return kNoTile;
  return TileAtPoint(board, static_cast<std::int16_t>(px), static_cast<std::int16_t>(py));
}

}  // namespace

void frmMain::picBoard_MouseUp(double x, double y) {
  const TileNumber tile = TileUnderPointer(board, x, y);
  if (tile == kNoTile) {
    RedrawBoard(board);
    machine_.Beep();
    LastSound.clear();
    SelectedTile = kNoTile;
  } else {
    PlaySound("down");
    HitTile(tile);
  }
  picBoard->Refresh();
}

void frmMain::HitTile(TileNumber tile) {
  if (SelectedTile == kNoTile) {
    if (HintShown) RedrawBoard(board);
    HintShown = false;
    HighlightTile(board, tile);
    SelectedTile = tile;
  } else if (SelectedTile == tile) {
    UnhighlightTile(board, SelectedTile);
    SelectedTile = kNoTile;
  } else if (TilesMatch(board, SelectedTile, tile)) {
    RemovePair(board, SelectedTile, tile);
    PlaySound("slide");
    SelectedTile = kNoTile;
    if (board.TilesLeft == 0 || board.MatchCount == 0) EndGame();
  } else {
    UnhighlightTile(board, SelectedTile);
    HighlightTile(board, tile);
    SelectedTile = tile;
  }
}

void frmMain::EndGame() {
  picBoard->Refresh();  // the last move shows behind the box
  Timer1->stop();
  PlaySound("gong");
  ShowModal(frmGameOver(*this));
}

void frmMain::btnHint_Click() {
  const std::optional<TilePair> pair = FirstMatch(board);
  if (!pair) return;
  UnhighlightTile(board, SelectedTile);
  HighlightTile(board, pair->first);
  HighlightTile(board, pair->second);
  SelectedTile = kNoTile;
  HintShown = true;
  picBoard->Refresh();
  board.StartTime -= kHintCostSeconds;
}

void frmMain::btnBack_Click() {
  if (board.TilesLeft >= kTileCount) {
    machine_.Beep();
    return;
  }
  UndoPair(board);
  picBoard->Refresh();
  SelectedTile = kNoTile;
}

void frmMain::btnNew_Click() {
  NewGame(board);
  SelectedTile = kNoTile;
  picBoard->Refresh();
}

// Both lists stay inert until the first activation, so that setting their texts while loading
// deals no game.
void frmMain::cmbPattern_Click() {
  if (FormReady) btnNew_Click();
}

void frmMain::cmbTileSet_click() {
  if (!FormReady) return;
  for (TileSetHolder* set : TileSets()) {
    if (cmbTileSet->Text() == set->Name()) board.TileSetDC = &set->Image();
  }
  RedrawBoard(board);
  picBoard->Refresh();
}

void frmMain::Timer1_Timer() {
  // Adding to a QTime wraps around the day, which carries the clock across midnight.
  const QTime played = QTime(0, 0).addSecs(board.Time.TimeOfDay() - board.StartTime);
  lblTime->setText(played.toString("HH:mm:ss"));
}

}  // namespace quarnell
