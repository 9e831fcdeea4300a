// The settings are saved however the program is ended, here always with dialogs open.
#include <csignal>

#include "tests/program/RunningGame.h"
#include "tests/program/SessionManager.h"

namespace quarnell::testing {
namespace {

class Shutdown : public RunningGame {
 protected:
  // Leaves an unsaved change and two open dialogs. A failed ASSERT returns from this method only,
  // so the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
  void SwitchSoundOffAndOpenDialogs() {
    ASSERT_NO_FATAL_FAILURE(AwaitBoard());
    Click(kNoSound);
    Click(kBackground);
    const QRect dialog = AwaitActive("Background");
    ASSERT_FALSE(dialog.isEmpty());
    Click(dialog.topLeft() - client.topLeft() + QPoint(200, 84));
    ASSERT_FALSE(AwaitActive("Select Color").isEmpty());
    // Nothing is stored yet, so a later Saved() can only be due to the way the program was ended.
    ASSERT_EQ(StoredSettings(), "");
  }
  bool Saved() const { return StoredSettings().contains("Sound=False"); }
};

class ShutdownBySignal : public Shutdown, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Signals, ShutdownBySignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_P(ShutdownBySignal, SavesAndEnds) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(SwitchSoundOffAndOpenDialogs());
  game.Signal(GetParam());
  ASSERT_TRUE(game.waitForFinished());
  EXPECT_EQ(game.exitCode(), GetParam());  // of a process that died of a signal: its number
  EXPECT_TRUE(Saved());
}

TEST_F(Shutdown, ALogOffSavesBeforeTheSessionManagerIsAnswered) {
  // Constructed before Launch so that the program inherits SESSION_MANAGER.
  SessionManager session;
  Launch();
  ASSERT_TRUE(session.AwaitProgram());
  ASSERT_NO_FATAL_FAILURE(SwitchSoundOffAndOpenDialogs());
  ASSERT_TRUE(session.AskToSave());
  // Checked without waiting: the settings must be in the store by the time the program reports its
  // save as done.
  EXPECT_TRUE(Saved());
}

TEST_F(Shutdown, LosingTheDisplaySaves) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(SwitchSoundOffAndOpenDialogs());
  screen.EndServer();
  ASSERT_TRUE(game.waitForFinished());
  EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace quarnell::testing
