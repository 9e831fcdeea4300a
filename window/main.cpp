#include "board/Startup.h"
#include "desktop/CubebPlayer.h"
#include "desktop/PictureFiles.h"
#include "desktop/SettingsFile.h"
#include "desktop/ShutdownWatch.h"
#include "desktop/SystemClock.h"
#include "window/FrmMain.h"
#include "window/OpenDisplay.h"

int main(int argc, char** argv) {
  using namespace quarnell;
  const QApplication app = OpenDisplay(argc, argv);
  QApplication::setDesktopFileName("quarnell-tiles");  // Wayland finds the icon by it

  const SystemClock clock;
  SettingsFile store;
  PictureFiles loader;
  CubebPlayer player;
  frmMain form({clock, store, loader, player, QApplication::beep});
  Main(form.board);

  // Only now: saving before the settings are loaded would overwrite them.
  const ShutdownWatch watch([&form] { form.Form_QueryUnload(); });
  return QApplication::exec();
}
