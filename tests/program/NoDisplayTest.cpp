// The program started where it cannot open its window.
#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/Processes.h"

namespace quarnell::testing {
namespace {

TEST(NoDisplay, SaysWhyInOneLineAndFails) {
  struct Case {
    const char *variable, *value, *reason;
  };
  const Case cases[] = {
      {"DISPLAY", "", "no display"},
      {"DISPLAY", ":4242", "could not connect to display :4242"},
      {"QT_QPA_PLATFORM", "xcb", "could not connect to display"},
      {"WAYLAND_DISPLAY", "nobody-here", "wl_display"},
      {"QT_QPA_PLATFORM", "unheard-of", "Could not find the Qt platform plugin \"unheard-of\""},
  };
  const QString home = PrivateHome();
  // Cases that set another variable must not find a display inherited from the test run.
  qunsetenv("DISPLAY");
  for (const Case& c : cases) {
    qputenv(c.variable, c.value);
    Child game;
    game.Start(QUARNELL_GAME);
    // The child already has its environment, and the next case must start without this variable.
    qunsetenv(c.variable);
    ASSERT_TRUE(game.waitForFinished());
    const QByteArray said = game.readAllStandardError();
    SCOPED_TRACE(said.constData());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    // The first newline must be the last byte, so there is exactly one line. Empty output would
    // pass here, with -1 on both sides, but fails the check for the reason.
    EXPECT_EQ(said.indexOf('\n'), said.size() - 1);
    EXPECT_TRUE(said.contains(c.reason));
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
    // A start that fails must not leave a settings directory behind.
    EXPECT_FALSE(QDir(home).exists(".config/Quarnell Tiles"));
  }
}

}  // namespace
}  // namespace quarnell::testing
