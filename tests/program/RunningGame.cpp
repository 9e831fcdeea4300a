/*
 * Drives the game from outside with command-line tools and judges it by screen pixels, window
 * titles and its settings file. SetUp brings up the window manager, Launch starts the game, and
 * AwaitBoard stores the client area. Clicks and pixel reads add that area's corner, so they need
 * AwaitBoard first.
 */
#include "tests/program/RunningGame.h"

#include <QDir>
#include <QRegularExpression>

namespace quarnell::testing {

namespace {

QString Output(const QString& program, const QStringList& arguments) {
  Child tool;
  tool.Start(program, arguments);
  tool.waitForFinished();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

void RunningGame::SetUp() {
  const QString ready = PrivateHome() + "/managed";
  // A marker left by an earlier test would end the wait below before this window manager is up.
  QFile::remove(ready);
  QDir(PrivateHome() + "/.config").removeRecursively();
  windowManager.Start("openbox", {"--sm-disable", "--startup", "touch " + ready});
  ASSERT_TRUE(Eventually([&] { return QFile::exists(ready); }));
}

void RunningGame::Launch(double scale) {
  scale_ = scale;
  // The game inherits this variable, so it must be set before the start.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  game.Start(QUARNELL_GAME);
}

void RunningGame::AwaitBoard() {
  client = AwaitActive("Quarnell Tiles");
  ASSERT_FALSE(client.isEmpty()) << game.readAllStandardError().constData();
  // An active window may not be painted yet, so this also waits for the green to appear at one
  // point of the board.
  ASSERT_TRUE(Eventually([this] { return PixelAt({580, 420}) == qRgb(0, 128, 0); }));
}

void RunningGame::Click(QPoint at) {
  const QPoint p = OnScreen(at);
  // The window manager holds the pointer for a moment at each press.
  Output("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click",
                     "--delay", "0", "1", "sleep", "0.04"});
}

void RunningGame::Key(const QString& keys) { Output("xdotool", {"key", keys}); }

QRgb RunningGame::PixelAt(QPoint at) const { return screen.Pixels().pixel(OnScreen(at)); }

QImage RunningGame::Shown(const QRect& area) const {
  // The size is scaled like the corner, so at scale 2 an area of 10 x 10 gives an image of 20 x
  // 20.
  return screen.Pixels().copy({OnScreen(area.topLeft()), area.size() * scale_});
}

QRect RunningGame::AwaitActive(const QString& title) {
  QString window;
  const bool active = Eventually([&] {
    window = Output("xdotool", {"getactivewindow"}).trimmed();
    // xdotool ends the name with a newline, so the whole title has to match.
    return !window.isEmpty() && Output("xdotool", {"getwindowname", window}) == title + '\n';
  });
  if (!active) return {};
  const QString facts = Output("xwininfo", {"-id", window});
  const auto fact = [&](const QString& name) {
    // The sign is allowed because a window can begin left of or above the screen; a fact that is
    // not found gives 0.
    return QRegularExpression(name + ": +(-?\\d+)").match(facts).captured(1).toInt();
  };
  return {fact("Absolute upper-left X"), fact("Absolute upper-left Y"), fact("Width"),
          fact("Height")};
}

QByteArray RunningGame::StoredSettings() const {
  return ReadFile(PrivateHome() + "/.config/Quarnell Tiles/Quarnell Tiles.ini");
}

}  // namespace quarnell::testing
