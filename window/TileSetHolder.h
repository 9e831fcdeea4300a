#pragma once

#include "platform/Surface.h"

namespace quarnell {

// A hidden holder of one built-in tile-set picture. It decodes the picture when first asked, as
// most runs show only one of the four.
class TileSetHolder {
 public:
  TileSetHolder(const char* name, const char* resource) : name_(name), resource_(resource) {}

  // As the tile-set list shows it.
  const char* Name() const { return name_; }
  const Surface& Image();

 private:
  const char* name_;
  const char* resource_;
  Surface image_;
};

}  // namespace quarnell
