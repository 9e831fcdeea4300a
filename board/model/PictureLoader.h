#pragma once

#include <string>

#include "platform/Surface.h"

namespace quarnell {

// Loads picture files (bitmap, GIF, JPEG).
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture of the file at path, sized to it; false and an empty
  // surface when the file is missing, unreadable or holds no picture.
  virtual bool LoadPicture(const std::string& path, Surface& into) = 0;
};

}  // namespace quarnell
