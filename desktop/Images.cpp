/*
 * Lets Qt images and surfaces share one buffer of 32-bit RGB pixels.
 */
#include "desktop/Images.h"

#include <QPainter>

namespace quarnell {

Surface SurfaceFromImage(QImage image) {
  if (image.hasAlphaChannel()) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Fills in beneath the existing pixels, which leaves every pixel opaque, so the buffer can
    // then be relabelled RGB32 without conversion.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), QColor(PixelFromColour(kButtonFace)));
    painter.end();
    image.reinterpretAsFormat(QImage::Format_RGB32);
  }
  image.convertTo(QImage::Format_RGB32);

  const auto owner = std::make_shared<QImage>(std::move(image));
  auto* const pixels = reinterpret_cast<Pixel*>(owner->bits());
  if (pixels == nullptr) return {};
  // The surface's pointer shares ownership of the whole QImage, which keeps the pixels alive.
  return {owner->width(), owner->height(), std::shared_ptr<Pixel[]>(owner, pixels)};
}

QImage ImageView(const Surface& surface) {
  return {reinterpret_cast<const uchar*>(surface.Bits()), surface.Width(), surface.Height(),
          surface.BytesPerLine(), QImage::Format_RGB32};
}

}  // namespace quarnell
