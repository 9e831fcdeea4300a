// window_tests [CLASS [Qt Test arguments]]: runs one test class, or all of them.
#include <QApplication>
#include <QTest>

#include "tests/support/Processes.h"
#include "tests/window/Suite.h"

int main(int argc, char** argv) {
  using namespace quarnell::testing;
  PrivateHome();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication app(argc, argv);

  if (argc > 1) return QTest::qExec(Suites().at(argv[1])().get(), argc - 1, argv + 1);
  bool failed = false;
  for (const auto& [name, make] : Suites()) failed |= QTest::qExec(make().get()) != 0;
  return failed;
}
