#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "board/Startup.h"
#include "board/model/Board.h"
#include "window/FrmMain.h"
#include "window/QtPictureLoader.h"
#include "window/QtSettingsStore.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with a long message of its own.
bool DisplayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayNamed()) {
    std::fputs("quarnell-tiles: no display to open the window on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);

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
