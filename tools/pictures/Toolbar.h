#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace quarnell::tools {

struct NamedPicture {
  QString file;
  QImage image;
};

// The six button pictures, the window icon, the About icon and the banner.
std::vector<NamedPicture> ToolbarAndAboutPictures();

}  // namespace quarnell::tools
