#pragma once

#include <QImage>

#include "platform/Surface.h"

namespace quarnell {

// A surface that takes over the image's pixels, without a copy if nobody else holds the image.
// What is transparent shows the button-face colour. Empty for a null image or without memory.
Surface SurfaceFromImage(QImage image);

// The surface's own pixels seen as an image; valid until the surface is resized or gone.
QImage ImageView(const Surface& surface);

}  // namespace quarnell
