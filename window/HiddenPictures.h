#pragma once

#include <QImage>
#include <QString>

#include "platform/Surface.h"

namespace quarnell {

// The pixels of image in surface, sized to it; an empty surface for a null
// image. False, with an empty surface, when there is no memory for it.
bool SurfaceFromImage(const QImage& image, Surface& surface);

// A built-in picture (a resource path); an empty surface when it is missing.
Surface BuiltInPicture(const QString& path);

// The hidden picture holders of the main window, alive as long as it is.
struct HiddenPictures {
  HiddenPictures();

  Surface TileSet;   // "MahJongg"
  Surface TileSet2;  // "Cards"
  Surface TileSet3;  // "Animals"
  Surface TileSet4;  // "Icons"
  Surface picMask{33, 33};
  Surface picPaint{33, 33};
  Surface picSkin;  // the background picture; empty when there is none
};

}  // namespace quarnell
