#pragma once

#include <QImage>

namespace quarnell::tools {

QImage WindowIcon();   // 16 x 16, transparent around the tile
QImage AboutIcon();    // 32 x 32 on green
QImage AboutBanner();  // 309 x 91

}  // namespace quarnell::tools
