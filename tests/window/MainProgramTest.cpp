// The program started without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class MainProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutADisplaySaysSoInOneLineAndFails() {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("XDG_CONFIG_HOME", home.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QUARNELL_GAME, {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY(game.exitCode() != 0);
    const QByteArray err = game.readAllStandardError();
    QCOMPARE(err.count('\n'), 1);
    QVERIFY(err.endsWith('\n'));
    QVERIFY(err.contains("display"));
    QVERIFY(game.readAllStandardOutput().isEmpty());
    QVERIFY(QDir(home.path()).isEmpty());  // nothing was written
  }
};

QTEST_MAIN(MainProgramTest)
#include "MainProgramTest.moc"
