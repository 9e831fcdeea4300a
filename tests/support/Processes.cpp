/*
 * Starts, signals and ends the child processes of the tests, and turns them away from the user's
 * desktop. PrivateHome changes this process's environment, which a process started afterwards
 * inherits, so it has to run before the first such start. The polling and file helpers let a test
 * wait for a child's effects and read what it left.
 */
#include "tests/support/Processes.h"

#include <sys/prctl.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <thread>

namespace quarnell::testing {

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Tested before the clock is read, so the condition runs at least once even with a limit of
  // zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrivateHome() {
  static std::optional<QTemporaryDir> made;
  // Later calls return the same folder and leave the environment as it is.
  if (made) return made->path();
  const QTemporaryDir& folder = made.emplace();
  const QByteArray home = QFile::encodeName(folder.path());
  qputenv("HOME", home);
  qputenv("XDG_RUNTIME_DIR", home);
  for (const char* name :
       {"XDG_CONFIG_HOME", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DISPLAY",
        "WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
        "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
    qunsetenv(name);
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
  // Every way cubeb knows to a loudspeaker leads to a SoundServer of ours or nowhere.
  qputenv("PULSE_SERVER", "unix:" + home + "/pulse/native");
  qputenv("ALSA_CONFIG_PATH", "/dev/null");
  qputenv("JACK_DEFAULT_SERVER", "none");
  qputenv("AUDIODEVICE", "none");
  return folder.path();
}

Child::Child() {
  // Runs in the child between fork and exec; the death signal and the default handlers both
  // survive the exec.
  setChildProcessModifier([] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test run in the background would hand these on ignored.
    for (const int number : {SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
  });
}

void Child::Start(const QString& program, const QStringList& arguments) {
  start(program, arguments);
  if (!waitForStarted()) throw std::runtime_error("cannot start " + program.toStdString());
}

void Child::Signal(int number) {
  // Without a running process processId() is 0, and kill(0, number) would signal the test's own
  // process group.
  if (state() == Running) ::kill(static_cast<pid_t>(processId()), number);
}

void Child::End() {
  if (state() == NotRunning) return;
  // A stopped process acts on SIGTERM only once it is continued.
  Signal(SIGCONT);
  terminate();
  if (waitForFinished(5000)) return;
  kill();
  waitForFinished();
}

}  // namespace quarnell::testing
