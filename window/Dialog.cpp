#include "window/Dialog.h"

#include <QtMath>

#include "window/Controls.h"

namespace quarnell {

Dialog::Dialog(QWidget& mainWindow, const QString& title, QSize client) : QDialog(&mainWindow) {
  setWindowTitle(title);
  setFont(FormFont());
  setFixedSize(client);
}

// A window gets its frame only when it is shown. It will be the frame the main window has, so the
// outer sizes differ by as much as the client areas do.
QPointF Dialog::CentredPlace() const {
  const QSize difference = parentWidget()->size() - size();
  return parentWidget()->pos() + QPointF(difference.width(), difference.height()) / 2;
}

void Dialog::CentreRoundingDown() {
  const QPointF place = CentredPlace();
  move(qFloor(place.x()), qFloor(place.y()));
}

}  // namespace quarnell
