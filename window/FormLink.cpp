#include "window/FormLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "window/FrmMain.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

Surface& FormLink::picBoard() { return form_.picBoard->Image(); }
double FormLink::BoardScaleWidth() const { return form_.picBoard->Image().Width(); }
double FormLink::BoardScaleHeight() const { return form_.picBoard->Image().Height(); }
Surface& FormLink::TileSet() { return form_.TileSet; }
Surface& FormLink::picMask() { return form_.picMask; }
Surface& FormLink::picPaint() { return form_.picPaint; }
Surface& FormLink::picSkin() { return form_.picSkin; }

std::int32_t FormLink::ButtonFaceColour() const {
  const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Button);
  return RGB(c.red(), c.green(), c.blue());
}

void FormLink::SetTilesCaption(const std::string& text) {
  form_.lblTiles->setText(QString::fromStdString(text));
}
void FormLink::SetMatchCaption(const std::string& text) {
  form_.lblMatch->setText(QString::fromStdString(text));
}
bool FormLink::EasyChecked() const { return form_.chkEasy->isChecked(); }
std::string FormLink::PatternText() const { return form_.cmbPattern->Text().toStdString(); }

void FormLink::SetTimerEnabled(bool on) {
  // Switching on a running timer leaves its ticks where they were.
  if (!on)
    form_.Timer1->stop();
  else if (!form_.Timer1->isActive())
    form_.Timer1->start();
}

void FormLink::SetFormEnabled(bool on) { form_.setEnabled(on); }
void FormLink::SetSoundButtonEnabled(bool on) { form_.btnSound->setEnabled(on); }
void FormLink::SetNoSoundButtonEnabled(bool on) { form_.btnNoSound->setEnabled(on); }
void FormLink::LoadForm() { form_.Form_Load(); }
void FormLink::ShowForm() { form_.show(); }

}  // namespace quarnell
