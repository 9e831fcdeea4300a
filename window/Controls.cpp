#include "window/Controls.h"

#include <QIcon>
#include <QPixmap>
#include <QtMath>
#include <algorithm>

#include "platform/Colour.h"
#include "resources/Resources.h"

namespace quarnell {

namespace {

void Recolour(QImage& picture, QRgb from, QRgb to) {
  auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
  std::replace(pixels, pixels + picture.width() * picture.height(), from, to);
}

QImage ToolbarPicture(const char* name, const QWidget& button) {
  QImage picture = PictureResource(name).convertToFormat(QImage::Format_ARGB32);
  // The grey ground stands for the button's face, whatever colour that has.
  Recolour(picture, PixelFromColour(kButtonFace), qRgba(0, 0, 0, 0));
  // The undo arrow is all navy, which a dark button would swallow.
  if (HasDarkPalette(button)) Recolour(picture, qRgb(0, 0, 128), qRgb(128, 176, 255));
  return picture;
}

}  // namespace

// The controls have fixed sizes in pixels, so the fonts are sized in pixels too.
QFont FormFont() {
  QFont font;
  font.setPixelSize(11);
  font.setStretch(QFont::SemiCondensed);  // so that the headings fit their labels
  return font;
}

QFont HeadlineFont(int points) {
  QFont font;
  font.setPixelSize(points * 96 / 72);
  font.setStretch(QFont::Unstretched);
  font.setBold(true);
  return font;
}

QLabel* TransparentLabel(QWidget* parent, const char* name, const QString& text,
                         const QRect& place) {
  auto* label = Place(new QLabel(parent), name, place);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QLabel* OpaqueLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  QLabel* label = TransparentLabel(parent, name, text, place);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* BorderedBox(QWidget* parent, const char* name, const QRect& place) {
  QLabel* box = OpaqueLabel(parent, name, {}, place);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  return box;
}

QPushButton* TextButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place) {
  return Place(new QPushButton(caption, parent), name, place);
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QString& tooltip,
                           QPoint place) {
  QPushButton* button = TextButton(parent, name, {}, {place, QSize(25, 25)});
  const QImage picture = ToolbarPicture(name, *button);
  QIcon icon(QPixmap::fromImage(picture));
  // Qt never enlarges an icon, so a dense screen needs a larger picture to choose from.
  if (const int scale = qCeil(parent->devicePixelRatioF()); scale > 1) {
    icon.addPixmap(QPixmap::fromImage(picture.scaled(picture.size() * scale)));
  }
  button->setIcon(icon);
  button->setIconSize(picture.size());
  button->setToolTip(tooltip);
  return button;
}

bool HasDarkPalette(const QWidget& control) {
  return control.palette().window().color().lightness() < 128;
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(role, colour);
  control->setPalette(palette);
}

}  // namespace quarnell
