#include "tests/support/VirtualScreen.h"

#include <stdexcept>

namespace quarnell::testing {

VirtualScreen::VirtualScreen() {
  constexpr int kWidth = 1400, kHeight = 1100;
  const QString home = PrivateHome();
  // The server picks a free display number, and prints it when it is ready.
  server_.Start("Xvfb", {"-displayfd", "1", "-noreset", "-nocursor", "-dpi", "96", "-fbdir", home,
                         "-screen", "0", QString("%1x%2x24").arg(kWidth).arg(kHeight)});
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead()) throw std::runtime_error("the X server did not start");
  }
  qputenv("DISPLAY", ':' + server_.readLine().trimmed());

  buffer_.setFileName(home + "/Xvfb_screen0");
  const uchar* file = buffer_.open(QIODevice::ReadOnly) ? buffer_.map(0, buffer_.size()) : nullptr;
  if (file == nullptr) throw std::runtime_error("the X server has no frame buffer");
  // The pixels end the file, after a header and a colour table.
  pixels_ =
      QImage(file + buffer_.size() - 4 * kWidth * kHeight, kWidth, kHeight, QImage::Format_RGB32);
}

}  // namespace quarnell::testing
