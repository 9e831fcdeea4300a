#pragma once

#include "board/model/PictureLoader.h"

namespace quarnell {

// Reads picture files with Qt's image readers (bitmap, GIF, JPEG among
// them). Pictures wider or higher than 32767 pixels, or whose decoded image
// would take more than kMaxPictureBytes, are refused unread.
class QtPictureLoader : public PictureLoader {
 public:
  static constexpr int kMaxSide = 32767;
  static constexpr long long kMaxPictureBytes = 256LL * 1024 * 1024;

  bool LoadPicture(const std::string& path, Surface& into) override;
};

}  // namespace quarnell
