#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board/Startup.h"
#include "board/model/Board.h"
#include "window/FrmMain.h"
#include "window/QtPictureLoader.h"
#include "window/QtSettingsStore.h"

namespace quarnell::testing {

// The settings of the game in a folder of their own, for one test program.
class SettingsFolder {
 public:
  SettingsFolder() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }
  QString Path() const { return dir_.path(); }
  // The settings file of the game.
  static QString File() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarnell Tiles", "Quarnell Tiles")
        .fileName();
  }
  // Starts from no stored settings at all.
  static void Clear() { QFile::remove(File()); }
  // Stores a text as a user's earlier run would have.
  static void Store(const QString& key, const QString& text) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quarnell Tiles", "Quarnell Tiles");
    s.setValue("Settings/" + key, text);
  }
  static QVariant Stored(const QString& key) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quarnell Tiles", "Quarnell Tiles");
    return s.value("Settings/" + key);
  }

 private:
  QTemporaryDir dir_;
};

// The game wired as the program wires it, not yet started.
struct Game {
  Board board;
  QtSettingsStore store;
  QtPictureLoader loader;
  std::unique_ptr<frmMain> form = std::make_unique<frmMain>(board);

  Game() {
    board.Window = &form->Window();
    board.Store = &store;
    board.Loader = &loader;
  }
  // Main, then waits until the window is on the screen.
  bool Start() {
    Main(board);
    return QTest::qWaitForWindowExposed(form.get());
  }
  // Closes the window as the user does; true when it closed.
  bool Close() { return form->close(); }
};

}  // namespace quarnell::testing
