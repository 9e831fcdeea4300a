// The main window's own events, and the buttons that open a dialog.
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Settings.h"
#include "layouts/Patterns.h"
#include "model/Grid.h"
#include "window/FrmAbout.h"
#include "window/FrmMain.h"
#include "window/FrmSkin.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

namespace {

// The engine keeps its positions in 16 bits.
int Bounded(int size) { return std::clamp<int>(size, 0, std::numeric_limits<std::int16_t>::max()); }

}  // namespace

void frmMain::Form_Load() {
  FormReady = false;

  cmbPattern->Clear();
  for (const Pattern& layout : PatternTable) cmbPattern->AddItem(QString::fromUtf8(layout.Name));
  cmbPattern->SetText("Default");

  cmbTileSet->Clear();
  for (const TileSetHolder* set : TileSets()) cmbTileSet->AddItem(set->Name());
  cmbTileSet->SetText(TileSet.Name());

  board.TileSetDC = &TileSet.Image();
  chkEasy->setChecked(true);
  SwitchSound(true);
  NewGame(board);
  LoadSettings(board);
}

void frmMain::Form_Resize() {
  const QSize client = isMinimized() ? QSize(0, 0) : size();
  const int boardWidth = Bounded(client.width() - 15);
  const int statusBase = Bounded(client.height() - 24);

  picBoard->SetOuterSize(boardWidth, Bounded(client.height() - 79));
  Label4->setGeometry(Label4->x(), statusBase - 4, Bounded(boardWidth - 81), Label4->height());
  btnAbout->move(boardWidth - 65, statusBase - 4);
  for (QLabel* label : {Label1, lblTiles, Label2, lblMatch, Label3, lblTime}) {
    label->move(label->x(), statusBase + 2);
  }

  CalcBoardOrigin(board);
  RepositionBoard(board);
  SelectedTile = kNoTile;
}

void frmMain::Form_Activate() {
  SelectedTile = kNoTile;
  picBoard->Refresh();
  FormReady = true;
}

void frmMain::Form_QueryUnload() { SaveSettings(board); }

void frmMain::ShowModal(QDialog&& dialog) {
  dialog.exec();
  Form_Activate();
}

void frmMain::btnBackground_Click() {
  ShowModal(frmSkin(*this, board));
  RedrawBoard(board);
  picBoard->Refresh();
}

void frmMain::btnAbout_Click() { ShowModal(frmAbout(*this)); }

void frmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing activates; the window system's own activations
  // (another program left, say) do not.
  if (!FormReady) Form_Activate();
}

void frmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimising lays the window out for a client area of 0 x 0, restoring for
  // its size again; neither changes the widget's size.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool wasMinimised = change->oldState().testFlag(Qt::WindowMinimized);
  if (wasMinimised != isMinimized() && FormReady) Form_Resize();
}

void frmMain::closeEvent(QCloseEvent* event) {
  Form_QueryUnload();
  event->accept();
}

}  // namespace quarnell
