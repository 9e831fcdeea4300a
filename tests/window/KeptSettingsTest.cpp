// The settings kept between runs, through the window's own store and loader.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"

using namespace quarnell;
using quarnell::testing::Game;
using quarnell::testing::SettingsFolder;

namespace {

// Checks that what the window writes on closing is what the next start reads, with a full Game and
// a real settings file for each run. Start brings the stored texts into the board's fields and
// Close writes the fields back, so a test either prepares the file before Start or looks at it
// after Close. SettingsFolder reaches the same file without the game's store, which lets reading
// and writing be checked apart. init removes the folder before each test. The inode helper answers
// 0 when the file cannot be examined.
ino_t Inode(const QString& path) {
  struct stat s {};
  return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : 0;
}

}  // namespace

class KeptSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { SettingsFolder::Clear(); }

  void firstRunTakesTheDefaultsAndClosingWritesThem() {
    QVERIFY(!QFile::exists(SettingsFolder::File()));
    Game game;
    QVERIFY(game.Start());
    // Colours keep red in the lowest byte, so 32768 = 128 * 256 is red 0, green 128, blue 0.
    QCOMPARE(game.board.BackColour, 32768);
    QCOMPARE(game.board.BackImagePath, std::string());
    QVERIFY(!game.board.BackIsImage);
    QVERIFY(!game.board.BackStretch);
    QVERIFY(game.board.SoundOn);
    // The button for the state already in force is disabled: with sound on, only btnNoSound can be
    // pressed.
    QVERIFY(!game.form.btnSound->isEnabled());
    QVERIFY(game.form.btnNoSound->isEnabled());
    QVERIFY(game.form.picSkin == nullptr);

    QVERIFY(game.Close());
    // Values are kept as text: the colour in decimal, the flags as the words True and False.
    QCOMPARE(SettingsFolder::Stored("Background Colour"), QVariant("32768"));
    QCOMPARE(SettingsFolder::Stored("Background Image"), QVariant(""));
    QCOMPARE(SettingsFolder::Stored("Background"), QVariant("False"));
    QCOMPARE(SettingsFolder::Stored("Image Stretch"), QVariant("False"));
    QCOMPARE(SettingsFolder::Stored("Sound"), QVariant("True"));
  }

  void storedSoundOffEnablesTheSoundOnButton() {
    SettingsFolder::Store("Sound", "False");
    Game game;
    QVERIFY(game.Start());
    QVERIFY(!game.board.SoundOn);
    QVERIFY(game.form.btnSound->isEnabled());
    QVERIFY(!game.form.btnNoSound->isEnabled());
  }

  // Texts as a hand-edited file holds them, after the [Settings] line.
  void badTextsTakeTheirDefaults_data() {
    QTest::addColumn<QByteArray>("line");
    // %20 is how QSettings writes a space within a key of an ini file.
    QTest::newRow("colour letters") << QByteArray("Background%20Colour=green");
    // This is 2^32 - 1, beyond the largest 32-bit signed value 2147483647. It must not wrap round
    // to -1.
    QTest::newRow("colour too large") << QByteArray("Background%20Colour=4294967295");
    QTest::newRow("colour fraction") << QByteArray("Background%20Colour=1.5");
    // QSettings splits an unquoted comma into a list, so the value read is a list of strings and
    // not one text.
    QTest::newRow("colour list") << QByteArray("Background%20Colour=1, 2");
    QTest::newRow("colour empty") << QByteArray("Background%20Colour=");
    // Each flag row leans away from its default, so a lenient reading would show: "yes" for a flag
    // that is off by default, "0" for one that is on.
    QTest::newRow("flag yes") << QByteArray("Image%20Stretch=yes");
    QTest::newRow("flag digit") << QByteArray("Sound=0");
    QTest::newRow("flag list") << QByteArray("Background=True, False");
    // QSettings reads the @ByteArray form back as bytes, not as a string.
    QTest::newRow("flag bytes") << QByteArray("Sound=@ByteArray(False)");
  }
  void badTextsTakeTheirDefaults() {
    QFETCH(QByteArray, line);
    QFile file(SettingsFolder::File());
    // init removed the folder, and opening a file for writing does not create one.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw bytes because Store would go through QSettings, which quotes commas and
    // escapes a leading @.
    file.write("[Settings]\n" + line + "\n");
    file.close();

    Game game;
    QVERIFY(game.Start());
    QCOMPARE(game.board.BackColour, 32768);
    QVERIFY(!game.board.BackIsImage);
    QVERIFY(!game.board.BackStretch);
    QVERIFY(game.board.SoundOn);
  }

  void deletedPictureLeavesNoPicture() {
    const QString path = folder.path() + "/gone.bmp";
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));
    SettingsFolder::Store("Background", "True");
    SettingsFolder::Store("Background Image", path);
    QVERIFY(QFile::remove(path));

    Game game;
    QVERIFY(game.Start());
    QVERIFY(game.form.isVisible());
    QVERIFY(game.form.picSkin == nullptr);
    // A missing file costs only the picture: the flag and the path stay as they were stored.
    QVERIFY(game.board.BackIsImage);
    QCOMPARE(QString::fromStdString(game.board.BackImagePath), path);
  }

  void everyValueSurvivesCloseAndStart() {
    // Commas, quotes, an equals sign and a letter outside ASCII are what an ini file has to quote
    // or escape, so the path tests that round trip too.
    const QString path = folder.path() + "/sea, sky & sand = \"Grün\".bmp";
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(12, 34, 56));
    QVERIFY(picture.save(path, "BMP"));

    {
      // Each run has its own scope, so one game is gone before the next starts, as with separate
      // runs of the program.
      Game game;
      QVERIFY(game.Start());
      // The lowest 32-bit value, -2147483648. It takes two steps because 2147483648 alone does not
      // fit an int.
      game.board.BackColour = -2147483647 - 1;
      game.board.BackImagePath = path.toStdString();
      game.board.BackIsImage = true;
      game.board.BackStretch = true;
      game.board.SoundOn = false;
      QVERIFY(game.Close());
    }
    {
      Game game;
      QVERIFY(game.Start());
      QCOMPARE(game.board.BackColour, -2147483647 - 1);
      QCOMPARE(QString::fromStdString(game.board.BackImagePath), path);
      QVERIFY(game.board.BackIsImage);
      QVERIFY(game.board.BackStretch);
      QVERIFY(!game.board.SoundOn);
      QCOMPARE(game.form.picSkin->Width(), 8);
      // (7, 5) is the last pixel of the 8 x 6 picture.
      QCOMPARE(game.form.picSkin->ColourAt(7, 5), RGB(12, 34, 56));
      // and back again
      game.board.BackColour = 2147483647;
      game.board.BackImagePath.clear();
      game.board.BackIsImage = false;
      game.board.BackStretch = false;
      game.board.SoundOn = true;
      QVERIFY(game.Close());
    }
    Game game;
    QVERIFY(game.Start());
    QCOMPARE(game.board.BackColour, 2147483647);
    QCOMPARE(game.board.BackImagePath, std::string());
    QVERIFY(!game.board.BackIsImage);
    QVERIFY(!game.board.BackStretch);
    QVERIFY(game.board.SoundOn);
  }

  void fileIsReplacedNotRewrittenInPlace() {
    {
      Game game;
      QVERIFY(game.Start());
      QVERIFY(game.Close());
    }
    const ino_t before = Inode(SettingsFolder::File());
    QVERIFY(before != 0);
    // A link to the old file keeps the old contents whole.
    const QString old = SettingsFolder::File() + ".old";
    // The hard link is a second name for the same inode. Writing in place would change the
    // contents under both names. The link also keeps the old inode in use, so the new file cannot
    // be given the same number.
    QVERIFY(::link(QFile::encodeName(SettingsFolder::File()), QFile::encodeName(old)) == 0);
    Game game;
    QVERIFY(game.Start());
    game.board.BackColour = 255;
    QVERIFY(game.Close());
    QVERIFY(Inode(SettingsFolder::File()) != before);
    QCOMPARE(SettingsFolder::Stored("Background Colour"), QVariant("255"));
    QSettings previous(old, QSettings::IniFormat);
    QCOMPARE(previous.value("Settings/Background Colour"), QVariant("32768"));
    QCOMPARE(previous.value("Settings/Sound"), QVariant("True"));
  }

  void storeThatCannotBeWrittenStillCloses() {
    // The settings folder would have to be made where a plain file is.
    QFile blocker(QFileInfo(SettingsFolder::File()).path());
    QVERIFY(blocker.open(QIODevice::WriteOnly));

    Game game;
    QVERIFY(game.Start());
    QVERIFY(game.board.SoundOn);
    QVERIFY(game.Close());
    QVERIFY(!game.form.isVisible());
    QCOMPARE(blocker.size(), 0);
    // Clear removes a folder and would leave this plain file in the way of later tests.
    QVERIFY(blocker.remove());
  }

 private:
  // Holds the test pictures, apart from the settings folder that init removes.
  QTemporaryDir folder;
};

const quarnell::testing::Suite<KeptSettingsTest> kKeptSettingsTest;
#include "KeptSettingsTest.moc"
