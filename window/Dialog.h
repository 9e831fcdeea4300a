#pragma once

#include <QDialog>

namespace quarnell {

// What the three dialogs share: a fixed client area, the forms' font, and a place over the main
// window. Escape and the close box reject.
class Dialog : public QDialog {
 protected:
  Dialog(QWidget& mainWindow, const QString& title, QSize client);

  // Where the frame's top-left corner goes to centre the dialog over the main window, which may
  // be on a half pixel or off the screen.
  QPointF CentredPlace() const;
  void CentreRoundingDown();
};

}  // namespace quarnell
