#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "board/Startup.h"
#include "desktop/PictureFiles.h"
#include "desktop/SettingsFile.h"
#include "resources/Resources.h"
#include "tests/support/FakeMachine.h"
#include "window/FrmMain.h"
#include "window/PictureBox.h"

namespace quarnell::testing {

// The game's settings file in the test's private home, reached without the game's own store.
class SettingsFolder {
 public:
  static QString File() { return Open().fileName(); }
  // Starts from no stored settings at all.
  static void Clear() { QFileInfo(File()).dir().removeRecursively(); }
  // Stores a text as a user's earlier run would have.
  static void Store(const QString& key, const QString& text) {
    Open().setValue("Settings/" + key, text);
  }
  static QVariant Stored(const QString& key) { return Open().value("Settings/" + key); }

 private:
  static QSettings Open() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarnell Tiles",
                     "Quarnell Tiles");
  }
};

// The game with its real settings and picture files, a settable clock and recorded sounds; not
// yet started. It deals the same games in every run.
struct Game {
  // No neighbour ever covers this point of a free tile's face.
  static constexpr QPoint kOpenSpot{28, 14};

  FakeClock clock;
  SettingsFile store;
  PictureFiles loader;
  RecordingPlayer player;
  frmMain form{{clock, store, loader, player, [this] { player.Play("beep"); }}};
  Board& board = form.board;

  // Main, then waits until the window is on the screen.
  bool Start() {
    Main(board);
    return QTest::qWaitForWindowActive(&form);
  }
  // Closes the window as the user does; true when it closed.
  bool Close() { return form.close(); }

  // Where a point of the drawing area lies in the window.
  QPoint InWindow(QPoint onBoard) const { return form.picBoard->pos() + QPoint(2, 2) + onBoard; }
  QPoint SpotOf(TileNumber t) const {
    return QPoint(board.Tiles[t].ScreenX, board.Tiles[t].ScreenY) + kOpenSpot;
  }
  void ClickAt(QPoint onBoard, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.windowHandle(), button, {}, InWindow(onBoard));
  }
  void Click(TileNumber t) { ClickAt(SpotOf(t)); }
  static void Press(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, QPoint(8, control->height() / 2)));
  }

  // What has been painted so far; unlike QWidget::grab, this paints nothing itself.
  QImage OnScreen() { return form.screen()->grabWindow(form.winId()).toImage(); }

  // The sounds and beeps since the last call, as in "down slide".
  QString Heard() {
    QStringList names;
    for (const std::string& bytes : std::exchange(player.played, {})) {
      QString name = bytes == "beep" ? "beep" : "unknown";
      for (const char* sound : {"down", "down2", "slide", "gong"}) {
        if (bytes == WaveResource(sound)) name = sound;
      }
      names << name;
    }
    return names.join(' ');
  }
};

// Runs action, and visit while a modal Form that the action opens is on show; closes the form if
// visit has not. Whether one opened.
template <typename Form>
bool InDialog(const std::function<void()>& action, const std::function<void(Form&)>& visit) {
  bool opened = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* form = dynamic_cast<Form*>(QApplication::activeModalWidget());
    if (form == nullptr) return;
    watch.stop();
    opened = true;
    visit(*form);
    if (form->isVisible()) form->close();
  });
  watch.start(0);
  action();
  return opened;
}

}  // namespace quarnell::testing
