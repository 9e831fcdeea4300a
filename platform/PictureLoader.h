#pragma once

#include <string>

#include "platform/Surface.h"

namespace quarnell {

// Loads picture files (bitmap, GIF, JPEG).
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // Null when the file is missing, unreadable or holds no picture.
  virtual Picture LoadPicture(const std::string& path) = 0;
};

}  // namespace quarnell
