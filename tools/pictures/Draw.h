#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace quarnell::tools {

// The fonts the drawings use (see resources/FONTS.md).
inline const char* kSansFont = "DejaVu Sans";
inline const char* kBrushFont = "AR PL UKai TW";
inline const char* kEmojiFont = "Noto Color Emoji";

QFont PixelFont(const QString& family, double pixels, bool bold = false);

// Text centred in box.
void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour);

// Text whose ink (not its line box) is centred on centre and scaled to fit
// within the given width and height.
void FittedText(QPainter& p, QPointF centre, double width, double height, const QString& text,
                const QFont& font, const QColor& colour);

void Disc(QPainter& p, QPointF centre, double radius, const QColor& fill);

}  // namespace quarnell::tools
