#include "window/FrmMain.h"

#include <QCheckBox>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "window/FormLink.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

namespace {

template <typename Control>
Control* Place(Control* c, const char* name, int left, int top, int width, int height) {
  c->setObjectName(QLatin1String(name));
  c->setGeometry(left, top, width, height);
  return c;
}

QLabel* Heading(QWidget* parent, const char* name, const QString& text, int left, int top,
                int width, int height) {
  auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
  label->setAutoFillBackground(true);  // labels are opaque
  return label;
}

// A label without caption and with a single border, beneath its controls.
QLabel* BorderedBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  QLabel* box = Heading(parent, name, QString(), left, top, width, height);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setLineWidth(1);
  return box;
}

// A button that shows only its picture.
QPushButton* PictureButton(QWidget* parent, const char* name, const QString& tooltip, int left,
                           int top) {
  auto* button = Place(new QPushButton(parent), name, left, top, 25, 25);
  const QPixmap picture(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
  button->setIcon(QIcon(picture));
  if (!picture.isNull()) button->setIconSize(picture.size());
  button->setToolTip(tooltip);
  return button;
}

}  // namespace

frmMain::frmMain(Board& board, QWidget* parent)
    : QWidget(parent), board_(board), link_(std::make_unique<FormLink>(*this)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quarnell Tiles"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/WindowIcon.png")));
  // The default family, at the size the control places were laid out for;
  // condensed where the family has it, so the headings fit their labels.
  QFont small = font();
  small.setPixelSize(11);
  small.setStretch(QFont::SemiCondensed);
  setFont(small);
  CreateControls();
  resize(601, 460);
}

frmMain::~frmMain() = default;

void frmMain::CreateControls() {
  // Created first, so they lie beneath everything that stands on them.
  Label8 = BorderedBox(this, "Label8", 8, 8, 113, 33);
  Label9 = BorderedBox(this, "Label9", 448, 8, 41, 33);
  Label10 = BorderedBox(this, "Label10", 516, 8, 77, 33);
  Label4 = BorderedBox(this, "Label4", 8, 416, 249, 25);

  Label5 = Heading(this, "Label5", QStringLiteral("Tile Layout:"), 150, 6, 81, 17);
  Label6 = Heading(this, "Label6", QStringLiteral("Play Mode:"), 262, 6, 57, 17);
  Label7 = Heading(this, "Label7", QStringLiteral("Tile Set:"), 342, 6, 65, 17);
  Label1 = Heading(this, "Label1", QStringLiteral("Tiles:"), 16, 384, 25, 17);
  lblTiles = Heading(this, "lblTiles", QString(), 48, 384, 33, 17);
  Label2 = Heading(this, "Label2", QStringLiteral("Matches:"), 112, 384, 49, 17);
  lblMatch = Heading(this, "lblMatch", QString(), 160, 384, 33, 17);
  Label3 = Heading(this, "Label3", QStringLiteral("Time:"), 240, 384, 33, 17);
  lblTime = Heading(this, "lblTime", QString(), 272, 384, 49, 17);

  btnNew = PictureButton(this, "btnNew", QStringLiteral("New Game"), 16, 12);
  btnHint = PictureButton(this, "btnHint", QStringLiteral("Hint"), 52, 12);
  btnBack = PictureButton(this, "btnBack", QStringLiteral("Undo"), 88, 12);
  cmbPattern = Place(new SortedList(this), "cmbPattern", 150, 22, 89, 21);
  chkEasy = Place(new QCheckBox(QStringLiteral("Easy"), this), "chkEasy", 262, 22, 49, 17);
  cmbTileSet = Place(new SortedList(this), "cmbTileSet", 342, 22, 81, 21);
  btnBackground =
      PictureButton(this, "btnBackground", QStringLiteral("Background Colour / Image"), 456, 12);
  btnSound = PictureButton(this, "btnSound", QStringLiteral("Sound Fx On"), 524, 12);
  btnNoSound = PictureButton(this, "btnNoSound", QStringLiteral("Sound Fx Off"), 560, 12);

  picBoard = Place(new PictureBox(this), "picBoard", 8, 48, 473, 313);
  picBoard->SetOuterSize(473, 313);

  btnAbout = Place(new QPushButton(QStringLiteral("About"), this), "btnAbout", 272, 416, 73, 25);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer1->start();  // enabled as loaded

  connect(cmbPattern, &SortedList::Click, this, &frmMain::cmbPattern_Click);
  connect(cmbTileSet, &SortedList::Click, this, &frmMain::cmbTileSet_click);
}

}  // namespace quarnell
