/*
 * Builds the main window: the constructor wires the engine to the form, creates the controls,
 * connects their signals to the handlers and sets the starting size. The places given here are
 * only a start, because Form_Resize lays out the board and the status line anew from the client
 * size. Filling the lists and dealing a game are left to Form_Load.
 */
#include "window/FrmMain.h"

#include <QCheckBox>
#include <QIcon>
#include <QTimer>

#include "resources/Resources.h"
#include "window/Controls.h"
#include "window/PictureBox.h"
#include "window/SortedList.h"

namespace quarnell {

// Members are initialised in the order of their declaration: link, then board, then machine_. The
// engine therefore receives machine before it is moved from; declaring machine_ ahead of board
// would hand the engine an emptied one.
frmMain::frmMain(Machine machine) : board(link, machine), machine_(std::move(machine)) {
  setObjectName("frmMain");
  setWindowTitle("Quarnell Tiles");
  setWindowIcon(QPixmap::fromImage(PictureResource("WindowIcon")));
  setFont(FormFont());
  CreateControls();
  ConnectHandlers();
  // Must follow CreateControls, because the resize event leads to Form_Resize, which uses the
  // controls. For 601 x 460 that gives a board of 601 - 15 = 586 by 460 - 79 = 381 pixels.
  resize(601, 460);
}

void frmMain::CreateControls() {
  // Created first, so they lie beneath everything that stands on them.
  Label8 = BorderedBox(this, "Label8", {8, 8, 113, 33});
  Label9 = BorderedBox(this, "Label9", {448, 8, 41, 33});
  Label10 = BorderedBox(this, "Label10", {516, 8, 77, 33});
  Label4 = BorderedBox(this, "Label4", {8, 416, 249, 25});

  Label5 = OpaqueLabel(this, "Label5", "Tile Layout:", {150, 6, 81, 17});
  Label6 = OpaqueLabel(this, "Label6", "Play Mode:", {262, 6, 57, 17});
  Label7 = OpaqueLabel(this, "Label7", "Tile Set:", {342, 6, 65, 17});
  // In the status line only x and the sizes last; Form_Resize sets y from the client height, so at
  // 460 these labels move to 460 - 24 + 2 = 438.
  Label1 = OpaqueLabel(this, "Label1", "Tiles:", {16, 384, 25, 17});
  lblTiles = OpaqueLabel(this, "lblTiles", {}, {48, 384, 33, 17});
  Label2 = OpaqueLabel(this, "Label2", "Matches:", {112, 384, 49, 17});
  lblMatch = OpaqueLabel(this, "lblMatch", {}, {160, 384, 33, 17});
  Label3 = OpaqueLabel(this, "Label3", "Time:", {240, 384, 33, 17});
  lblTime = OpaqueLabel(this, "lblTime", {}, {272, 384, 49, 17});

  btnNew = PictureButton(this, "btnNew", "New Game", {16, 12});
  btnHint = PictureButton(this, "btnHint", "Hint", {52, 12});
  btnBack = PictureButton(this, "btnBack", "Undo", {88, 12});
  cmbPattern = Place(new SortedList(this), "cmbPattern", {150, 22, 89, 21});
  chkEasy = Place(new QCheckBox("Easy", this), "chkEasy", {262, 22, 49, 17});
  cmbTileSet = Place(new SortedList(this), "cmbTileSet", {342, 22, 81, 21});
  btnBackground = PictureButton(this, "btnBackground", "Background Colour / Image", {456, 12});
  btnSound = PictureButton(this, "btnSound", "Sound Fx On", {524, 12});
  btnNoSound = PictureButton(this, "btnNoSound", "Sound Fx Off", {560, 12});

  picBoard = Place(new PictureBox(this), "picBoard", {8, 48, 473, 313});
  picBoard->SetOuterSize(473, 313);
  // While the player is on the board, no stray key may reach "New Game" or the layout list.
  picBoard->setFocusPolicy(Qt::ClickFocus);
  picBoard->setFocus();

  btnAbout = TextButton(this, "btnAbout", "About", {272, 416, 73, 25});

  // The form owns the timer as its parent. EndGame stops it, and FormLink::EnableTimer starts it
  // again with the interval set here.
  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);  // a coarse one makes the seconds stumble
  Timer1->start(1000);
}

void frmMain::ConnectHandlers() {
  connect(picBoard, &PictureBox::MouseUp, this, &frmMain::picBoard_MouseUp);
  connect(btnNew, &QPushButton::clicked, this, &frmMain::btnNew_Click);
  connect(btnHint, &QPushButton::clicked, this, &frmMain::btnHint_Click);
  connect(btnBack, &QPushButton::clicked, this, &frmMain::btnBack_Click);
  // Both lists are connected before Form_Load fills them; their handlers do nothing until
  // FormReady is set.
  connect(cmbPattern, &SortedList::Click, this, &frmMain::cmbPattern_Click);
  connect(cmbTileSet, &SortedList::Click, this, &frmMain::cmbTileSet_click);
  connect(btnBackground, &QPushButton::clicked, this, &frmMain::btnBackground_Click);
  connect(btnSound, &QPushButton::clicked, this, &frmMain::btnSound_Click);
  connect(btnNoSound, &QPushButton::clicked, this, &frmMain::btnNoSound_Click);
  connect(btnAbout, &QPushButton::clicked, this, &frmMain::btnAbout_Click);
  connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
}

}  // namespace quarnell
