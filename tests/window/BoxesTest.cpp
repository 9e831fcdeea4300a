// The About box and the Game Over box, and what all three dialogs have in common.
#include <QLabel>
#include <QPushButton>

#include "tests/window/GameFixture.h"
#include "tests/window/Suite.h"
#include "window/FrmAbout.h"
#include "window/FrmGameOver.h"
#include "window/FrmSkin.h"

using namespace quarnell;
using namespace quarnell::testing;

namespace {

// Any name but the first two gives frmSkin, which also takes the board.
std::unique_ptr<QDialog> Load(const QString& name, frmMain& main) {
  if (name == "frmAbout") return std::make_unique<frmAbout>(main);
  if (name == "frmGameOver") return std::make_unique<frmGameOver>(main);
  return std::make_unique<frmSkin>(main, main.board);
}

}  // namespace

class BoxesTest : public QObject {
  Q_OBJECT

 private slots:
  // Builds a new dialog for each row and finds the control by its place rather than by its name,
  // so a moved or covered control fails.
  void controlsStandInTheirPlacesWithTheirTextsUncut() {
    struct Control {
      const char *form, *name;
      QRect place;  // on the dialog as a whole
      const char* text = "";
    };
    const Control controls[] = {
        {"frmAbout", "Picture1", {8, 152, 313, 95}},
        {"frmAbout", "picIcon", {16, 8, 36, 36}},
        {"frmAbout", "cmdCancel", {128, 256, 65, 25}, "OK"},
        {"frmAbout", "lblVersion", {72, 56, 185, 17}, "Version: 1.2.1"},
        {"frmAbout", "lblTitle", {72, 8, 163, 32}, "Quarnell Tiles"},
        {"frmGameOver", "Command1", {120, 136, 73, 25}, "OK"},
        {"frmGameOver", "lblWhoWon", {16, 48, 281, 41}, "GAME OVER"},
        {"frmSkin", "Option1", {24, 32, 113, 17}, "Solid Background"},
        {"frmSkin", "Shape1", {64, 72, 65, 65}},
        {"frmSkin", "btnColour", {144, 72, 153, 25}, "Choose Colour"},
        {"frmSkin", "Option2", {24, 168, 145, 17}, "Image from file"},
        {"frmSkin", "lblFile", {56, 200, 385, 17}},
        {"frmSkin", "btnFile", {56, 224, 153, 25}, "Choose File"},
        {"frmSkin", "picPreview", {232, 224, 113, 81}},
        {"frmSkin", "chkStretch", {56, 280, 145, 17}, "Stretch Image"},
        {"frmSkin", "btnOK", {8, 344, 65, 25}, "OK"},
        {"frmSkin", "btnCancel", {88, 344, 65, 25}, "Cancel"},
    };
    Game game;
    QVERIFY(game.Start());
    for (const Control& c : controls) {
      const auto form = Load(c.form, game.form);
      form->show();
      const QWidget* control = form->childAt(c.place.center());  // so nothing covers it
      QCOMPARE(control->objectName(), c.name);
      // mapTo gives the position in the dialog even for a control nested in another widget.
      QCOMPARE(QRect(control->mapTo(form.get(), QPoint()), control->size()), c.place);
      // A widget without a text property yields an invalid QVariant and so an empty string, which
      // matches the row's default.
      QCOMPARE(control->property("text").toString(), c.text);
      const QSize text = control->fontMetrics().size(0, c.text);
      QVERIFY2(text.width() <= c.place.width() && text.height() <= c.place.height(), c.name);
    }
  }

  void centredBeforeTheyAreSeen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("main");
    QTest::addColumn<QPoint>("offset");
    // Each offset is half the main size less half the dialog's, each half rounded down by itself:
    // 461 / 2 - 290 / 2 = 230 - 145 = 85. In the Background row 460 / 2 - 377 / 2 = 230 - 188 =
    // 42, where halving the difference of 83 and rounding down would give 41.
    QTest::newRow("About") << "frmAbout"
                           << "About Quarnell Tiles" << QSize(329, 290) << QSize(369, 461)
                           << QPoint(20, 85);
    QTest::newRow("Game Over, over a smaller window")
        << "frmGameOver"
        << " " << QSize(312, 168) << QSize(311, 100) << QPoint(-1, -34);
    QTest::newRow("Background, partly off the screen")
        << "frmSkin"
        << "Background" << QSize(475, 377) << QSize(375, 460) << QPoint(-50, 42);
  }
  void centredBeforeTheyAreSeen() {
    QFETCH(QString, name);
    QFETCH(QSize, main);
    Game game;
    QVERIFY(game.Start());
    game.form.resize(main);
    // With the main window at x = 30, the Background row's offset of -50 puts the dialog at x =
    // -20; it must not be pushed back onto the screen.
    game.form.move(30, 70);
    const auto form = Load(name, game.form);
    // Checked before show() and again after exposure: the dialog must be in place from the start,
    // not jump there once visible.
    QTEST(form->pos() - game.form.pos(), "offset");
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTEST(form->pos() - game.form.pos(), "offset");
    QTEST(form->size(), "client");
    QTEST(form->windowTitle(), "title");
  }

  void enterAndEscapeCloseThem() {
    Game game;
    QVERIFY(game.Start());
    for (const char* name : {"frmAbout", "frmGameOver", "frmSkin"}) {
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const auto form = Load(name, game.form);
        // open() returns at once, where exec() would block before the key could be sent.
        form->open();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->windowHandle(), key);
        QVERIFY2(!form->isVisible(), name);
        // The closed dialog is only hidden, so its result can still be read: Return accepts,
        // Escape rejects.
        QCOMPARE(form->result() == QDialog::Accepted, key == Qt::Key_Return);
      }
    }
  }

  void aboutTitleIsBlackUnlessThePaletteIsDark() {
    const QPalette usual = QApplication::palette();
    for (const auto& [window, title] :
         {std::pair(Qt::lightGray, Qt::black), {Qt::black, Qt::white}}) {
      // QPalette derives its other colours from this one. It is set before the windows are built,
      // so that they start with it.
      QApplication::setPalette(QPalette(window));
      Game game;
      QCOMPARE(frmAbout(game.form).lblTitle->palette().windowText().color(), QColor(title));
    }
    QApplication::setPalette(usual);
  }
};

const Suite<BoxesTest> kBoxesTest;
#include "BoxesTest.moc"
