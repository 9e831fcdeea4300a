#pragma once

#include "platform/PictureLoader.h"

namespace quarnell {

// Reads regular files with Qt's image readers (bitmap, GIF and JPEG among them), sets photos
// upright and logs nothing. Pictures beyond the two limits are refused unread.
class PictureFiles final : public PictureLoader {
 public:
  static constexpr int kMaxSide = 32767;
  static constexpr long long kMaxPixels = 8192 * 8192;  // 256 MiB once decoded

  Picture LoadPicture(const std::string& path) override;
};

}  // namespace quarnell
