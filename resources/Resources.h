#pragma once

#include <QImage>
#include <QString>
#include <string_view>

namespace quarnell {

// The built-in picture of that name ("TileSet", "btnNew"); null when there is none.
QImage PictureResource(const QString& name);

// The bytes of the named sound ("DOWN", "DOWN2", "SLIDE", "GONG"), the name compared without
// regard to case; empty when there is no such sound. They stay valid for the run.
std::string_view WaveResource(const QString& name);

}  // namespace quarnell
