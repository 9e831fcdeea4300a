// The background dialog, with the real colour chooser and file dialog.
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/Processes.h"
#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/FrmSkin.h"

using namespace quarnell;
using namespace quarnell::testing;

namespace {

// Works the background dialog as a user would: helpers press its buttons, answer the colour, file
// and message dialogs it opens, and read the outcome from the middle pixel of a control. Every
// test gets a fresh running game with a stored picture background and enters the dialog through
// Open. Results are then read from a second opening, from the board's fields or from the window's
// pixels. Dialogs nest because each InDialog call has its own timer, which keeps firing inside the
// modal loop its action starts.
constexpr QRgb kOldColour = qRgb(0, 128, 0), kNewColour = qRgb(200, 100, 50);
constexpr QRgb kOldPicture = qRgb(255, 0, 0), kNewPicture = qRgb(0, 0, 255);

QString Pictures(const QString& name = {}) { return QDir::home().filePath("Pictures/" + name); }

void SavePicture(const QString& name, QRgb colour) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(colour);
  // The format is named outright, so NEW.JPG holds bitmap data: its name gets it past the jpg
  // filter, and loading has to go by its content.
  QVERIFY(image.save(Pictures(name), "BMP"));
}

// The pictures and colours used here are plain, so one pixel away from the edges is enough to tell
// which is shown.
QRgb Middle(QWidget* control) { return control->grab().toImage().pixel(control->rect().center()); }

// Option1 is pressed first because btnColour can be used only while that option is on. Without
// confirm the new colour is set in the chooser but never accepted; InDialog then closes the
// chooser, which counts as cancelling.
void ChooseColour(frmSkin& skin, bool confirm) {
  Game::Press(skin.Option1);
  QVERIFY(InDialog<QColorDialog>([&] { Game::Press(skin.btnColour); },
                                 [&](QColorDialog& chooser) {
                                   // Checked before the new colour is set, since the chooser has
                                   // to open on the colour the dialog shows now.
                                   QCOMPARE(chooser.currentColor().rgb(), Middle(skin.Shape1));
                                   chooser.setCurrentColor(kNewColour);
                                   if (confirm) chooser.accept();
                                 }));
}

// An empty name cancels.
void ChooseFile(frmSkin& skin, const QString& name) {
  Game::Press(skin.Option2);
  QVERIFY(InDialog<QFileDialog>([&] { Game::Press(skin.btnFile); },
                                [&](QFileDialog& files) {
                                  // The dialog is still open on this return, and InDialog closes
                                  // it with nothing chosen.
                                  if (name.isEmpty()) return;
                                  // fileNameEdit is the object name inside Qt's own file dialog. A
                                  // native dialog has no such child, and findChild would return
                                  // null.
                                  files.findChild<QLineEdit*>("fileNameEdit")->setText(name);
                                  // QFileDialog makes accept() protected while QDialog has it
                                  // public. The call is virtual, so the file dialog's own version
                                  // still runs.
                                  static_cast<QDialog&>(files).accept();
                                }));
}

}  // namespace

class FrmSkinTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(QDir::home().mkpath("Pictures"));
    SavePicture("old.bmp", kOldPicture);
    SavePicture("NEW.JPG", kNewPicture);
    // A jpeg by name only: the filter lists it, but it cannot be loaded as a picture.
    WriteFile(Pictures("words.jpg"), "not a picture");
  }
  void init() {
    // Stored before the Game exists, so that start-up already finds a picture background.
    SettingsFolder::Store("Background", "True");
    SettingsFolder::Store("Background Image", Pictures("old.bmp"));
    game = std::make_unique<Game>();
    QVERIFY(game->Start());
  }
  void cleanup() {
    // The game goes first, so that nothing in it can store settings after they have been cleared.
    game.reset();
    SettingsFolder::Clear();
  }

  // A colour and a file are picked and "Stretch Image" is ticked, every time.
  void onlyOkStoresAndOnlyWhatTheOptionNames_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    // colour and file are what the dialog has to show when opened a second time; onBoard is the
    // colour seen in the window after the first closing.
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRgb>("onBoard");
    QTest::newRow("colour") << "Option1"
                            << "btnOK" << kNewColour << "old.bmp" << kNewColour;
    // A new colour was picked in this row too, yet the old one is expected back: OK takes over
    // only the value that belongs to the checked option.
    QTest::newRow("picture") << "Option2"
                             << "btnOK" << kOldColour << "NEW.JPG" << kNewPicture;
    QTest::newRow("cancel") << "Option1"
                            << "btnCancel" << kOldColour << "old.bmp" << kOldPicture;
  }
  void onlyOkStoresAndOnlyWhatTheOptionNames() {
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(QString, file);
    Open([&](frmSkin& skin) {
      ChooseColour(skin, true);
      QCOMPARE(Middle(skin.Shape1), kNewColour);
      ChooseFile(skin, "NEW.JPG");
      QCOMPARE(Middle(skin.picPreview), kNewPicture);
      Game::Press(skin.chkStretch);
      // ChooseFile left Option2 checked, so the row's own option has to be pressed after both
      // choosers.
      Game::Press(skin.findChild<QWidget*>(option));
      Game::Press(skin.findChild<QWidget*>(button));
      // The button itself must have closed the dialog. InDialog closes one that is still open, but
      // not before this visit ends.
      QVERIFY(!skin.isVisible());
    });
    QTEST(game->OnScreen().pixel(game->InWindow({5, 5})), "onBoard");

    Open([&](frmSkin& skin) {
      // In the "cancel" row Option1 was pressed, but the stored background is a picture, so the
      // dialog has to come back with Option1 off.
      QCOMPARE(skin.Option1->isChecked(), option == "Option1" && button == "btnOK");
      QCOMPARE(skin.chkStretch->isChecked(), button == "btnOK");
      QTEST(Middle(skin.Shape1), "colour");
      QCOMPARE(skin.lblFile->text(), Pictures(file));
      QCOMPARE(Middle(skin.picPreview), file == "old.bmp" ? kOldPicture : kNewPicture);
    });
  }

  void cancelledChoosersAndAnUnreadableFileLeaveTheDialogAsItWas() {
    const Picture before = game->form.picSkin;
    Open([&](frmSkin& skin) {
      ChooseColour(skin, false);
      ChooseFile(skin, "");
      // Two watches run at once. The outer one passes over the file dialog, because its cast to
      // QMessageBox gives null, and the inner one in ChooseFile answers it; the message box comes
      // after that.
      QVERIFY(InDialog<QMessageBox>([&] { ChooseFile(skin, "words.jpg"); }, [](QMessageBox&) {}));
      QCOMPARE(Middle(skin.Shape1), kOldColour);
      QCOMPARE(Middle(skin.picPreview), kOldPicture);
      QCOMPARE(skin.lblFile->text(), Pictures("old.bmp"));
      // OK and not Cancel, so that anything the choosers had changed would reach the board.
      Game::Press(skin.btnOK);
    });
    QCOMPARE(game->board.BackImagePath, Pictures("old.bmp").toStdString());
    QCOMPARE(game->form.picSkin, before);  // the very same, not a copy
  }

  void fileDialogStartsOnTheJpegFilesOfThePicturesFolderInAnyCase() {
    Open([&](frmSkin& skin) {
      QVERIFY(InDialog<QFileDialog>(
          [&] { Game::Press(skin.btnFile); },
          [](QFileDialog& files) {
            QCOMPARE(files.windowTitle(), "Select Graphic File");
            QCOMPARE(files.nameFilters().join('|'),
                     "Bitmap Files (*.bmp)|GIF Files (*.gif)|jpeg Files (*.jpg)");
            QCOMPARE(files.fileMode(), QFileDialog::ExistingFile);
            const auto* view = files.findChild<QListView*>("listView");
            const auto listed = [view] {
              QStringList names;
              for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
              }
              names.sort();
              return names.join(' ');
            };
            // Qt fills the file list in the background, so it is asked again until it matches.
            // NEW.JPG has to pass the lower-case filter, and old.bmp has to be left out.
            QTRY_COMPARE(listed(), "NEW.JPG words.jpg");
          }));
    });
  }

  void keyboardVisitsTheEnabledControlsInOrder() {
    Open([](frmSkin& skin) {
      QVERIFY(QTest::qWaitForWindowActive(&skin));
      // Presses Tab until the first control has the focus again, and returns the names on the way.
      // Six passes are the limit in case the focus never comes back.
      const auto round = [&skin] {
        QStringList names;
        for (int i = 0; i < 6; ++i) {
          names << skin.focusWidget()->objectName();
          QTest::keyClick(skin.windowHandle(), Qt::Key_Tab);
          if (skin.focusWidget()->objectName() == names[0]) break;
        }
        return names.join(' ');
      };
      QCOMPARE(round(), "Option2 btnFile btnOK btnCancel chkStretch");
      QVERIFY(skin.lblFile->isEnabled());
      // The round ended on Option2 again, so Up moves to Option1 and checks it. btnFile and
      // chkStretch then drop out of the round and btnColour joins it.
      QTest::keyClick(skin.windowHandle(), Qt::Key_Up);
      QCOMPARE(round(), "Option1 btnOK btnCancel btnColour");
      QVERIFY(!skin.lblFile->isEnabled());
    });
  }

  void aLongPathIsShortenedInTheMiddleAndIsNeverMarkup() {
    // Set on the board directly, since the dialog takes its path from there. The text has 10 + 300
    // + 8 = 318 characters, too many for the label.
    game->board.BackImagePath = "<b>/start/" + std::string(300, 'x') + "/end.jpg";
    Open([](frmSkin& skin) {
      const QString text = skin.lblFile->text();
      QVERIFY2(text.startsWith("<b>/start/") && text.endsWith("/end.jpg"), qPrintable(text));
      QVERIFY(skin.lblFile->fontMetrics().horizontalAdvance(text) <= skin.lblFile->width());
      QCOMPARE(skin.lblFile->textFormat(), Qt::PlainText);
    });
  }

 private:
  // Goes through the game's own button, so each opening starts from what the board holds at that
  // moment. It fails if no frmSkin came up.
  void Open(const std::function<void(frmSkin&)>& visit) {
    QVERIFY(InDialog<frmSkin>([this] { Game::Press(game->form.btnBackground); }, visit));
  }

  std::unique_ptr<Game> game;
};

const Suite<FrmSkinTest> kFrmSkinTest;
#include "FrmSkinTest.moc"
