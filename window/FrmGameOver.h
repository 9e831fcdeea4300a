#pragma once

#include "window/Dialog.h"

class QLabel;
class QPushButton;

namespace quarnell {

// The box that ends a game, won or lost; made anew for each showing.
class frmGameOver final : public Dialog {
 public:
  explicit frmGameOver(QWidget& mainWindow);

  QLabel* Label2;
  QLabel* lblWhoWon;
  QPushButton* Command1;

 private:
  void Form_Load() { CentreRoundingDown(); }
  void Command1_Click() { accept(); }
};

}  // namespace quarnell
