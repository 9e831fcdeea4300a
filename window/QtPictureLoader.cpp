#include "window/QtPictureLoader.h"

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include "window/HiddenPictures.h"

namespace quarnell {

namespace {

bool Acceptable(const QSize& size) {
  if (size.width() <= 0 || size.height() <= 0) return false;
  if (size.width() > QtPictureLoader::kMaxSide || size.height() > QtPictureLoader::kMaxSide)
    return false;
  return 4LL * size.width() * size.height() <= QtPictureLoader::kMaxPictureBytes;
}

}  // namespace

bool QtPictureLoader::LoadPicture(const std::string& path, Surface& into) {
  into = Surface();
  if (path.empty()) return false;

  // The reader refuses on its own to decode past this many megabytes.
  QImageReader::setAllocationLimit(static_cast<int>(kMaxPictureBytes / (1024 * 1024)));
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(false);
  // Most formats tell their size from the header: refuse before decoding.
  const QSize announced = reader.size();
  if (announced.isValid() && !Acceptable(announced)) return false;

  const QImage image = reader.read();
  if (image.isNull() || !Acceptable(image.size())) return false;
  return SurfaceFromImage(image, into) && !into.Empty();
}

}  // namespace quarnell
