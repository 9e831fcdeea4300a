// The program started without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built game as a separate process without a usable display and checks that it ends by
// itself with one line on the error output, nothing on the standard output and a failing exit
// code. The inherited display variables are removed before a row sets its own, so the display of
// the machine running the test cannot reach the game.
class MainProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutADisplaySaysSoInOneLineAndFails_data() {
    QTest::addColumn<QString>("display");  // empty: not set
    QTest::addColumn<QString>("platform");
    QTest::newRow("nothing set") << ""
                                 << "";
    QTest::newRow("display of no server") << ":4242"
                                          << "";
    QTest::newRow("X platform, no display") << ""
                                            << "xcb";
  }
  void withoutADisplaySaysSoInOneLineAndFails() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
    // An empty folder for this run alone, so anything the game stores there shows in the last
    // check.
    env.insert("XDG_CONFIG_HOME", home.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QUARNELL_GAME, {});
    QVERIFY(game.waitForFinished(20000));
    // Rules out a crash, which is how Qt's own abort for a missing platform would be reported.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY(game.exitCode() != 0);
    const QByteArray err = game.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    QVERIFY(err.endsWith('\n'));
    QVERIFY(err.contains("no display"));
    QVERIFY(game.readAllStandardOutput().isEmpty());
    QVERIFY(QDir(home.path()).isEmpty());  // nothing was written
  }
};

QTEST_MAIN(MainProgramTest)
#include "MainProgramTest.moc"
