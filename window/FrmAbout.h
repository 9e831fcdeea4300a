#pragma once

#include "window/Dialog.h"

class QLabel;
class QPushButton;

namespace quarnell {

class PictureBox;

// The About box; made anew for each showing.
class frmAbout final : public Dialog {
 public:
  explicit frmAbout(QWidget& mainWindow);

  QLabel* lblTitle;
  QLabel* lblVersion;
  QPushButton* cmdCancel;
  PictureBox* picIcon;
  PictureBox* Picture1;

 private:
  void Form_Load();
  void cmdCancel_Click() { accept(); }
};

}  // namespace quarnell
