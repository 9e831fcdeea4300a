/*
 * Wraps Qt's colour and file choosers in two calls that return once the player has chosen or
 * cancelled.
 */
#include "window/CommonDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/Colour.h"

namespace quarnell {

namespace {

QString StartFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // The system may name a pictures folder that does not exist.
  return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace

std::optional<std::int32_t> ShowColor(QWidget& owner, std::int32_t colour) {
  const QColor chosen = QColorDialog::getColor(QColor(PixelFromColour(colour)), &owner);
  // Qt reports a cancelled chooser as an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return ColourFromPixel(chosen.rgb());
}

QString ShowOpen(QWidget& owner, const QString& title, const QStringList& filters,
                 int filterIndex) {
  // Counting from 1, filterIndex must lie between 1 and the number of filters. Qt writes the
  // player's final filter back into this copy, which is then dropped.
  QString shownFirst = filters[filterIndex - 1];
  // Qt's own dialog, as some desktops' match "*.jpg" by case and would hide a camera's SEA.JPG.
  return QFileDialog::getOpenFileName(&owner, title, StartFolder(), filters.join(";;"), &shownFirst,
                                      QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

}  // namespace quarnell
