#pragma once

#include <string>

#include "model/Board.h"
#include "window/Dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarnell {

// The background dialog; made anew for each showing. Nothing outside it changes before "OK".
class frmSkin final : public Dialog {
 public:
  frmSkin(QWidget& mainWindow, Board& board);

  QFrame* Frame1;
  QRadioButton* Option1;
  QFrame* Frame2;
  QLabel* Shape1;
  QPushButton* btnColour;
  QRadioButton* Option2;
  QFrame* Frame3;
  QLabel* lblFile;
  QPushButton* btnFile;
  QLabel* picPreview;
  QCheckBox* chkStretch;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  std::int32_t ChosenColour = 0;
  std::string ChosenFileName;

 private:
  void CreateControls();
  void Form_Load();
  void Option1_Click() { EnableForImage(false); }
  void Option2_Click() { EnableForImage(true); }
  void btnColour_Click();
  void btnFile_Click();
  void btnOK_Click();
  void btnCancel_Click() { reject(); }
  // True when a file was picked; it has then set ChosenFileName.
  bool GetExistingFileName();

  void EnableForImage(bool image);
  void ShowChosenColour();
  void ShowChosenFile(Picture picture);

  Board& board_;
  Picture previewed_;
};

}  // namespace quarnell
