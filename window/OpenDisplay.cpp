#include "window/OpenDisplay.h"

#include <QScopeGuard>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace quarnell {

namespace {

[[noreturn]] void Fail(const QString& reason) {
  std::fprintf(stderr, "quarnell-tiles: cannot open the window: %s\n",
               qPrintable(reason.simplified()));
  std::_Exit(EXIT_FAILURE);
}

// Qt tries one kind of display after another. Its warnings hold the reasons, and its last words
// only that none worked.
void WhileOpeningTheDisplay(QtMsgType type, const QMessageLogContext&, const QString& text) {
  static QStringList reasons;
  if (type == QtWarningMsg || type == QtCriticalMsg) reasons << text.trimmed();
  if (type == QtFatalMsg) Fail(reasons.isEmpty() ? text : reasons.join("; "));
}

}  // namespace

QApplication OpenDisplay(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    Fail("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  const QtMessageHandler usual = qInstallMessageHandler(WhileOpeningTheDisplay);
  const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });
  return QApplication(argc, argv);
}

}  // namespace quarnell
