#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "board/Startup.h"
#include "board/model/Board.h"
#include "window/FrmMain.h"
#include "window/QtPictureLoader.h"
#include "window/QtSettingsStore.h"

namespace {

constexpr const char* kNoDisplay =
    "quarnell-tiles: no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n";

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool DisplayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

// While Qt looks for a display it explains a failure at length and aborts;
// the player gets one line and a plain failure instead.
void WhileOpeningTheDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs(kNoDisplay, stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayNamed()) {
    std::fputs(kNoDisplay, stderr);
    return EXIT_FAILURE;
  }
  const QtMessageHandler usual = qInstallMessageHandler(WhileOpeningTheDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(usual);

  quarnell::Board board;
  quarnell::frmMain form(board);
  quarnell::QtSettingsStore store;
  quarnell::QtPictureLoader loader;
  board.Window = &form.Window();
  board.Store = &store;
  board.Loader = &loader;

  quarnell::Main(board);
  return app.exec();
}
