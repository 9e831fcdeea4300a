/*
 * Decodes a built-in picture on demand and keeps it.
 */
#include "window/TileSetHolder.h"

#include "desktop/Images.h"
#include "resources/Resources.h"

namespace quarnell {

const Surface& TileSetHolder::Image() {
  // An empty result is decoded again next call.
  if (image_.Empty()) image_ = SurfaceFromImage(PictureResource(resource_));
  return image_;
}

}  // namespace quarnell
