#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

// What the forms build their controls with. Places are pixels of the parent.

namespace quarnell {

// The desktop's font at the size the forms were laid out for.
QFont FormFont();
// The desktop's font in bold, for the headlines of the two boxes.
QFont HeadlineFont(int points);

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

// A label that shows what lies beneath it. Its text is never taken for markup.
QLabel* TransparentLabel(QWidget* parent, const char* name, const QString& text,
                         const QRect& place);
QLabel* OpaqueLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);
// An opaque label without caption and with a single border.
QLabel* BorderedBox(QWidget* parent, const char* name, const QRect& place);

QPushButton* TextButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place);
// A toolbar button that shows the built-in picture of its own name.
QPushButton* PictureButton(QWidget* parent, const char* name, const QString& tooltip, QPoint place);

bool HasDarkPalette(const QWidget& control);
void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

}  // namespace quarnell
