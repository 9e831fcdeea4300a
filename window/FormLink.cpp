/*
 * Passes the board engine's requests on to the main window. Pictures go out as references to the
 * window's own holders, so whatever is drawn or assigned through them changes the window's state
 * at once, and texts cross between std::string and QString as UTF-8.
 */
#include "window/FormLink.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "window/FrmMain.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

Surface& FormLink::picBoard() { return form_.picBoard->Image(); }
// This stays the first holder whichever set the list shows; the chosen one is reached through
// board.TileSetDC.
const Surface& FormLink::TileSet() { return form_.TileSet.Image(); }
Surface& FormLink::picMask() { return form_.picMask; }
Surface& FormLink::picPaint() { return form_.picPaint; }
Picture& FormLink::picSkin() { return form_.picSkin; }

void FormLink::SetTilesCaption(const std::string& text) {
  form_.lblTiles->setText(QString::fromStdString(text));
}
void FormLink::SetMatchCaption(const std::string& text) {
  form_.lblMatch->setText(QString::fromStdString(text));
}
bool FormLink::EasyChecked() const { return form_.chkEasy->isChecked(); }
std::string FormLink::PatternText() const { return form_.cmbPattern->Text().toStdString(); }

void FormLink::EnableTimer() {
  // Switching on a running timer leaves its ticks where they were.
  if (!form_.Timer1->isActive()) form_.Timer1->start();
}

void FormLink::SetSoundButtonEnabled(bool on) { form_.btnSound->setEnabled(on); }
void FormLink::SetNoSoundButtonEnabled(bool on) { form_.btnNoSound->setEnabled(on); }
void FormLink::LoadForm() { form_.Form_Load(); }
void FormLink::ShowForm() { form_.show(); }

}  // namespace quarnell
