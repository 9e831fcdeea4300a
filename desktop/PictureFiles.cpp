#include "desktop/PictureFiles.h"

#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "desktop/Images.h"
#include "platform/Turning.h"

namespace quarnell {

namespace {

bool WithinLimits(QSize size) {
  return !size.isEmpty() && size.width() <= PictureFiles::kMaxSide &&
         size.height() <= PictureFiles::kMaxSide &&
         1LL * size.width() * size.height() <= PictureFiles::kMaxPixels;
}

QImage Decode(QImageReader& reader) {
  QSize size = reader.size();
  // A bitmap stored from the top down announces a negative height.
  size.setHeight(std::abs(std::max(size.height(), -PictureFiles::kMaxSide - 1)));
  if (!WithinLimits(size)) return {};
  // The readers fill an image that fits instead of making their own, and where a file is cut off
  // they leave the rest as it was: black here, not whatever the memory held.
  QImage image(size, reader.imageFormat());
  image.fill(0);
  QImageReader::setAllocationLimit(PictureFiles::kMaxPixels * sizeof(Pixel) / (1024 * 1024));
  return reader.read(&image) && WithinLimits(image.size()) ? image : QImage();
}

// The reader could do this itself, but only by way of a second copy.
void SetUpright(Surface& photo, QImageIOHandler::Transformations steps) {
  if (steps.testFlag(QImageIOHandler::TransformationMirror)) MirrorLeftToRight(photo);
  if (steps.testFlag(QImageIOHandler::TransformationFlip)) MirrorTopToBottom(photo);
  if (steps.testFlag(QImageIOHandler::TransformationRotate90)) TurnClockwise(photo);
}

}  // namespace

Picture PictureFiles::LoadPicture(const std::string& path) {
  // Opening a pipe or a device could wait for ever.
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(path, unreadable)) return nullptr;
  // Qt takes a name that begins with ':' for a built-in resource, and a reader given a name
  // instead of an open file also tries other endings.
  QFile file(std::filesystem::absolute(path, unreadable));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;

  const QtMessageHandler usual =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });

  QImage image;
  QImageIOHandler::Transformations steps;
  {
    // The GIF reader holds on to the image, which would make any change to it a copy.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    steps = reader.transformation();
    image = Decode(reader);
  }
  Surface picture = SurfaceFromImage(std::move(image));
  if (picture.Empty()) return nullptr;
  SetUpright(picture, steps);
  return std::make_shared<const Surface>(std::move(picture));
}

}  // namespace quarnell
