/*
 * Lets the player choose a solid colour or a picture as the background. Form_Load copies the
 * board's settings into ChosenColour, ChosenFileName and previewed_, and the choosers change only
 * these copies. "OK" writes them back to the board and "Cancel" drops them with the dialog.
 * Redrawing is left to the main window, which does it after the dialog has closed.
 */
#include "window/FrmSkin.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>

#include "desktop/Images.h"
#include "platform/Stretch.h"
#include "window/CommonDialog.h"
#include "window/Controls.h"

namespace quarnell {

namespace {

// Place has to come first, since the frame's line is derived from its final rect(): a frame 329
// high gets a line rectangle from y = 6 with a height of 323.
QFrame* GroupFrame(QWidget* parent, const char* name, const QRect& place) {
  auto* frame = Place(new QFrame(parent), name, place);
  frame->setFrameStyle(QFrame::StyledPanel);
  // The line runs where a caption's middle would be, clear of the option button above.
  frame->setFrameRect(frame->rect().adjusted(0, 6, 0, 0));
  return frame;
}

// Works in device pixels to stay sharp on dense screens. At a density of 2, contents of 100 x 70
// are stretched to 200 x 140, and the ratio set on the pixmap makes it cover 100 x 70 again.
QPixmap StretchedOver(const QLabel& box, const Surface& picture) {
  const qreal density = box.devicePixelRatioF();
  const QSize size = box.contentsRect().size() * density;
  Surface small(size.width(), size.height());
  StretchBlt(small, picture);
  // copy() gives the image pixels of its own, so that nothing refers to small once it is gone.
  QPixmap pixmap = QPixmap::fromImage(ImageView(small).copy());
  pixmap.setDevicePixelRatio(density);
  return pixmap;
}

}  // namespace

frmSkin::frmSkin(QWidget& mainWindow, Board& board)
    : Dialog(mainWindow, "Background", {475, 377}), board_(board) {
  setObjectName("frmSkin");
  CreateControls();
  connect(Option1, &QRadioButton::clicked, this, &frmSkin::Option1_Click);
  connect(Option2, &QRadioButton::clicked, this, &frmSkin::Option2_Click);
  connect(btnColour, &QPushButton::clicked, this, &frmSkin::btnColour_Click);
  connect(btnFile, &QPushButton::clicked, this, &frmSkin::btnFile_Click);
  connect(btnOK, &QPushButton::clicked, this, &frmSkin::btnOK_Click);
  connect(btnCancel, &QPushButton::clicked, this, &frmSkin::btnCancel_Click);
  // Runs after the connections, because it clicks an option button and relies on the handler to
  // enable the right controls.
  Form_Load();
}

void frmSkin::CreateControls() {
  Frame1 = GroupFrame(this, "Frame1", {8, 8, 457, 329});
  Frame2 = GroupFrame(Frame1, "Frame2", {40, 40, 401, 105});
  // Both option buttons need the same parent: Qt makes radio buttons exclusive among siblings.
  Option1 = Place(new QRadioButton("Solid Background", Frame1), "Option1", {16, 24, 113, 17});
  Option2 = Place(new QRadioButton("Image from file", Frame1), "Option2", {16, 160, 145, 17});
  Shape1 = BorderedBox(Frame2, "Shape1", {16, 24, 65, 65});
  btnColour = TextButton(this, "btnColour", "Choose Colour", {144, 72, 153, 25});

  // Frame3 and btnColour are children of the dialog, so their places count from its corner, and
  // being made after Frame1 they lie on top of it. Frame3's x of 48 lines up with Frame2, which is
  // at 8 + 40 within Frame1.
  Frame3 = GroupFrame(this, "Frame3", {48, 184, 401, 129});
  lblFile = TransparentLabel(Frame3, "lblFile", {}, {8, 16, 385, 17});
  btnFile = TextButton(Frame3, "btnFile", "Choose File", {8, 40, 153, 25});
  picPreview = BorderedBox(Frame3, "picPreview", {184, 40, 113, 81});
  chkStretch = Place(new QCheckBox("Stretch Image", Frame3), "chkStretch", {8, 96, 145, 17});

  btnOK = TextButton(this, "btnOK", "OK", {8, 344, 65, 25});
  btnCancel = TextButton(this, "btnCancel", "Cancel", {88, 344, 65, 25});
  btnOK->setDefault(true);
  // Enter after a choice means "OK", not the same chooser again.
  btnColour->setAutoDefault(false);
  btnFile->setAutoDefault(false);

  QWidget* const order[] = {Option1, Option2, btnFile, btnOK, btnCancel, btnColour, chkStretch};
  // Each call puts the second control right behind the first, so the pairs must run from front to
  // back.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmSkin::Form_Load() {
  // Rounds to the nearest pixel, unlike the other two dialogs: over a main window of 460 pixels at
  // y = 100 the place is 100 + (460 - 377) / 2 = 141.5, which becomes 142 and not 141.
  move(CentredPlace().toPoint());
  ChosenColour = board_.BackColour;
  ChosenFileName = board_.BackImagePath;
  ShowChosenColour();
  ShowChosenFile(board_.Window.picSkin());
  chkStretch->setChecked(board_.BackStretch);
  QRadioButton* const chosen = board_.BackIsImage ? Option2 : Option1;
  // click() emits clicked, which setChecked() would not, and so also runs EnableForImage.
  chosen->click();
  chosen->setFocus();
}

void frmSkin::EnableForImage(bool image) {
  btnColour->setEnabled(!image);
  btnFile->setEnabled(image);
  lblFile->setEnabled(image);
  chkStretch->setEnabled(image);
}

void frmSkin::ShowChosenColour() {
  SetColour(Shape1, QPalette::Window, QColor(PixelFromColour(ChosenColour)));
}

// Shows ChosenFileName, which must be set beforehand. Only the label's text is shortened and freed
// of line breaks; the member keeps the full path. A null picture clears the preview.
void frmSkin::ShowChosenFile(Picture picture) {
  const QString path = QString::fromStdString(ChosenFileName).replace('\n', ' ');
  lblFile->setText(lblFile->fontMetrics().elidedText(path, Qt::ElideMiddle, lblFile->width()));
  previewed_ = std::move(picture);
  picPreview->setPixmap(previewed_ ? StretchedOver(*picPreview, *previewed_) : QPixmap());
}

void frmSkin::btnColour_Click() {
  // Without a new colour the former one stays.
  ChosenColour = ShowColor(*this, ChosenColour).value_or(ChosenColour);
  ShowChosenColour();
}

bool frmSkin::GetExistingFileName() {
  const QString path =
      ShowOpen(*this, "Select Graphic File",
               {"Bitmap Files (*.bmp)", "GIF Files (*.gif)", "jpeg Files (*.jpg)"}, 3);
  if (path.isEmpty()) return false;
  ChosenFileName = path.toStdString();
  return true;
}

void frmSkin::btnFile_Click() {
  // GetExistingFileName overwrites ChosenFileName before the file is known to be readable. The old
  // name is kept so that a failed load leaves it in step with the label and the preview, which
  // still show the earlier picture.
  const std::string before = ChosenFileName;
  if (!GetExistingFileName()) return;
  if (Picture picture = board_.Loader.LoadPicture(ChosenFileName)) {
    ShowChosenFile(std::move(picture));
  } else {
    ChosenFileName = before;
    QMessageBox::warning(this, windowTitle(), "This file cannot be read as a picture.");
  }
}

void frmSkin::btnOK_Click() {
  board_.BackIsImage = Option2->isChecked();
  // Only the chosen kind is written. With a solid colour the board keeps its former path and
  // picture, which the dialog offers again next time.
  if (board_.BackIsImage) {
    board_.BackImagePath = ChosenFileName;
    board_.Window.picSkin() = previewed_;
  } else {
    board_.BackColour = ChosenColour;
  }
  // Stored for either kind, even though the box is disabled for a solid background.
  board_.BackStretch = chkStretch->isChecked();
  accept();
}

}  // namespace quarnell
