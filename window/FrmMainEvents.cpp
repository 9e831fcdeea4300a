#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Settings.h"
#include "board/model/Grid.h"
#include "window/FrmMain.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

namespace {

// Rounded to the nearest, halves to even, then kept in 0..32767.
int RoundedSize(double value) {
  return static_cast<int>(std::clamp(std::nearbyint(value), 0.0, 32767.0));
}

}  // namespace

int frmMain::ScaleWidth() const { return isMinimized() ? 0 : width(); }
int frmMain::ScaleHeight() const { return isMinimized() ? 0 : height(); }

void frmMain::Form_Load() {
  FormReady = false;

  cmbPattern->Clear();
  for (const char* name : {"Default", "Castle", "Classic", "Mountain", "Great Wall", "Block",
                           "Hole", "Theater", "Checkers"})
    cmbPattern->AddItem(QLatin1String(name));
  cmbPattern->SetText(QStringLiteral("Default"));

  cmbTileSet->Clear();
  for (const char* name : {"MahJongg", "Cards", "Animals", "Icons"})
    cmbTileSet->AddItem(QLatin1String(name));
  cmbTileSet->SetText(QStringLiteral("MahJongg"));

  board_.TileSetDC = &TileSet;
  chkEasy->setChecked(true);
  board_.SoundOn = true;
  btnSound->setEnabled(false);
  btnNoSound->setEnabled(true);
  NewGame(board_);
  LoadSettings(board_);
}

void frmMain::Form_Resize() {
  const double W = ScaleWidth();
  const double H = ScaleHeight();
  const int w = RoundedSize(W - 15);
  const int h = RoundedSize(H - 79);
  const int b = RoundedSize(H - 24);

  picBoard->SetOuterSize(w, h);
  Label4->resize(std::max(0, w - 81), Label4->height());
  btnAbout->move(w - 65, btnAbout->y());
  Label4->move(Label4->x(), b - 4);
  btnAbout->move(btnAbout->x(), b - 4);
  for (QLabel* label : {Label1, lblTiles, Label2, lblMatch, Label3, lblTime})
    label->move(label->x(), b + 2);

  CalcBoardOrigin(board_);
  RepositionBoard(board_);
  SelectedTile = -1;
}

void frmMain::Form_Activate() {
  SelectedTile = -1;
  picBoard->Refresh();
  FormReady = true;
}

void frmMain::Form_QueryUnload() { SaveSettings(board_); }

int frmMain::ShowModal(QDialog& dialog) {
  const int result = dialog.exec();
  Form_Activate();
  return result;
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void frmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing activates; the window system's own activations
  // (another program left, say) do not.
  if (shownOnce_ || event->spontaneous()) return;
  shownOnce_ = true;
  Form_Activate();
}

void frmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimising lays the window out for a client area of 0 x 0, restoring for
  // its size again; neither changes the widget's size.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool wasMinimised = change->oldState().testFlag(Qt::WindowMinimized);
  if (wasMinimised != isMinimized() && shownOnce_) Form_Resize();
}

void frmMain::closeEvent(QCloseEvent* event) {
  Form_QueryUnload();
  event->accept();
}

// Both lists stay inert until the first activation, so that setting their
// texts while loading deals no game; what a change does comes with play.
void frmMain::cmbPattern_Click() {
  if (!FormReady) return;
}

void frmMain::cmbTileSet_click() {
  if (!FormReady) return;
}

}  // namespace quarnell
