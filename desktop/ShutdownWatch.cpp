#include "desktop/ShutdownWatch.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <csignal>

namespace quarnell {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Signal and message handlers are plain functions and can only reach the watch through these.
ShutdownWatch* theWatch = nullptr;
std::atomic<int> wakeUp = -1;
std::atomic<int> received = 0;

// A signal that our parent chose to ignore (nohup does) stays ignored.
void HandleEndingSignals(void (*handler)(int)) {
  for (const int number : kEndingSignals) {
    if (std::signal(number, handler) == SIG_IGN) std::signal(number, SIG_IGN);
  }
}

}  // namespace

ShutdownWatch::ShutdownWatch(std::function<void()> save)
    : save_(std::move(save)), signalled_(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
  theWatch = this;
  wakeUp = static_cast<int>(signalled_.socket());
  QObject::connect(&signalled_, &QSocketNotifier::activated, [this] { EndBySignal(); });
  HandleEndingSignals(OnSignal);
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &signalled_, [this] { save_(); });
  usualHandler_ = qInstallMessageHandler(OnMessage);
}

ShutdownWatch::~ShutdownWatch() {
  qInstallMessageHandler(usualHandler_);
  HandleEndingSignals(SIG_DFL);
  signalled_.setEnabled(false);
  close(wakeUp);
}

// Nothing may be saved from inside a signal handler: it only wakes the event loop.
void ShutdownWatch::OnSignal(int number) {
  received = number;
  eventfd_write(wakeUp, 1);
}

// Dying of the signal needs no dialog to close first, and tells the parent what happened.
void ShutdownWatch::EndBySignal() {
  save_();
  HandleEndingSignals(SIG_DFL);
  std::raise(received);
}

// Many a log-off simply ends the X server or the compositor. Qt then leaves the process on the
// spot, and its complaint is the only notice we get.
void ShutdownWatch::OnMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
  const bool displayLost =
      text.startsWith("The X11 connection broke") || text.startsWith("The Wayland connection");
  if (displayLost) {
    QMetaObject::invokeMethod(&theWatch->signalled_, theWatch->save_);
    // On Wayland another thread may notice first, and must not leave before the saving is done.
    if (QThread::currentThread() != theWatch->signalled_.thread()) QThread::sleep(1);
  }
  theWatch->usualHandler_(type, context, text);
}

}  // namespace quarnell
