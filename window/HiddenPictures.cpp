/*
 * Turns images into surfaces and loads the four built-in tile sets when HiddenPictures is
 * constructed.
 */
#include "window/HiddenPictures.h"

#include <new>

#include "resources/Resources.h"

namespace quarnell {

bool SurfaceFromImage(const QImage& image, Surface& surface) {
  // Emptied first, so that a null image or a failed conversion leaves no old pixels behind.
  surface.Resize(0, 0);
  if (image.isNull()) return true;
  try {
    // In this format each pixel is one 32-bit QRgb, which lets a scan line be read as an array
    // below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return false;  // the conversion found no memory
    surface.Resize(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width(); ++x) surface.SetPixelAt(x, y, line[x]);
    }
    return true;
  } catch (const std::bad_alloc&) {
    surface = Surface();
    return false;
  }
}

Surface BuiltInPicture(const QString& path) {
  InitResources();
  Surface s;
  // The result is dropped: a lack of memory gives the same empty surface as a missing picture.
  SurfaceFromImage(QImage(path), s);
  return s;
}

HiddenPictures::HiddenPictures()
    : TileSet(BuiltInPicture(QStringLiteral(":/pictures/TileSet.png"))),
      TileSet2(BuiltInPicture(QStringLiteral(":/pictures/TileSet2.png"))),
      TileSet3(BuiltInPicture(QStringLiteral(":/pictures/TileSet3.png"))),
      TileSet4(BuiltInPicture(QStringLiteral(":/pictures/TileSet4.png"))) {}

}  // namespace quarnell
