/*
 * Builds the box shown at the end of a game and centres it, all within the constructor.
 */
#include "window/FrmGameOver.h"

#include "window/Controls.h"

namespace quarnell {

namespace {

// Qt would fill a title that is really empty with the program's name.
constexpr const char* kBlankTitle = " ";

}  // namespace

frmGameOver::frmGameOver(QWidget& mainWindow) : Dialog(mainWindow, kBlankTitle, {312, 168}) {
  setObjectName("frmGameOver");
  Label2 = BorderedBox(this, "Label2", {8, 8, 297, 121});
  SetColour(Label2, QPalette::Window, QColor(0, 128, 128));
  // Made after Label2, since later siblings lie on top, and transparent so that the box's colour
  // shows behind the text.
  lblWhoWon = TransparentLabel(this, "lblWhoWon", "GAME OVER", {16, 48, 281, 41});
  lblWhoWon->setAlignment(Qt::AlignCenter);
  lblWhoWon->setFont(HeadlineFont(24));
  // The active group is named outright because the dialog is not yet active while it is being
  // built.
  SetColour(lblWhoWon, QPalette::WindowText,
            palette().color(QPalette::Active, QPalette::HighlightedText));
  Command1 = TextButton(this, "Command1", "OK", {120, 136, 73, 25});
  Command1->setDefault(true);

  connect(Command1, &QPushButton::clicked, this, &frmGameOver::Command1_Click);
  Form_Load();
}

}  // namespace quarnell
