#pragma once

#include <QSocketNotifier>
#include <functional>

namespace quarnell {

// Calls save, on the user-interface thread, when the program is about to end without its window
// being closed: at SIGTERM, SIGHUP or SIGINT (after which the signal ends the program), when the
// desktop's session manager announces a log-off, and when the display goes away. It works while
// dialogs are open too. There is one at a time, made after the QGuiApplication.
class ShutdownWatch {
 public:
  explicit ShutdownWatch(std::function<void()> save);
  ~ShutdownWatch();
  ShutdownWatch(const ShutdownWatch&) = delete;
  ShutdownWatch& operator=(const ShutdownWatch&) = delete;

 private:
  static void OnSignal(int number);
  static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
  void EndBySignal();

  std::function<void()> save_;
  QSocketNotifier signalled_;
  QtMessageHandler usualHandler_;
};

}  // namespace quarnell
