#include "resources/Resources.h"

#include <QImageReader>
#include <QResource>

namespace quarnell {

QImage PictureResource(const QString& name) {
  QImageReader reader(":/pictures/" + name + ".png", "png");
  reader.setAutoDetectImageFormat(false);  // which would load every decoder at start-up
  return reader.read();
}

std::string_view WaveResource(const QString& name) {
  // The sounds are embedded uncompressed, so these are the file's own bytes.
  const QResource wave(":/sounds/" + name.toUpper() + ".wav");
  return {reinterpret_cast<const char*>(wave.data()), static_cast<std::size_t>(wave.size())};
}

}  // namespace quarnell
