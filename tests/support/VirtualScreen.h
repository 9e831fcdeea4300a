#pragma once

#include <QFile>
#include <QImage>

#include "tests/support/Processes.h"

namespace quarnell::testing {

// An X server without a monitor, which becomes the DISPLAY of what is started afterwards.
class VirtualScreen {
 public:
  // Returns once the server takes clients; throws if it does not.
  VirtualScreen();

  // The server's own frame buffer: it changes as the screen does.
  const QImage& Pixels() const { return pixels_; }
  void EndServer() { server_.End(); }

 private:
  Child server_;
  QFile buffer_;
  QImage pixels_;
};

}  // namespace quarnell::testing
