#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <chrono>
#include <functional>

namespace quarnell::testing {

// Whether the condition came true. The limit is generous: it only ends a test that has failed.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::seconds(30));

// Throws when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
// Empty for a file that is not there.
QByteArray ReadFile(const QString& path);

// Turns this process and what it starts away from the developer's own settings, display, session
// and speakers, into a folder that is removed at exit. Returns that folder, the new HOME.
QString PrivateHome();

// A child process that does not outlive its object, nor a test program that crashes.
class Child : public QProcess {
 public:
  Child();
  ~Child() override { End(); }

  // Throws when the program cannot be started.
  void Start(const QString& program, const QStringList& arguments = {});
  void Signal(int number);
  void End();
};

}  // namespace quarnell::testing
