/*
 * Builds the About box within its constructor: first the controls, then the connection, then
 * Form_Load, which centres the box and fills in the version label. A click on the button accepts,
 * which ends the exec() the main window waits in.
 */
#include "window/FrmAbout.h"

#include "desktop/Images.h"
#include "resources/Resources.h"
#include "window/Controls.h"
#include "window/PictureBox.h"

namespace quarnell {

namespace {

PictureBox* FramedPicture(QWidget* parent, const char* name, const char* picture, QPoint place) {
  // Only the corner is given here; the size comes from the picture through SizeTo.
  auto* box = Place(new PictureBox(parent), name, {place, QSize()});
  box->SizeTo(SurfaceFromImage(PictureResource(picture)));
  return box;
}

}  // namespace

frmAbout::frmAbout(QWidget& mainWindow) : Dialog(mainWindow, "About Quarnell Tiles", {329, 290}) {
  setObjectName("frmAbout");
  lblTitle = TransparentLabel(this, "lblTitle", "Quarnell Tiles", {72, 8, 163, 32});
  lblTitle->setFont(HeadlineFont(12));
  // Black would be lost on a dark palette, which keeps its own text colour.
  if (!HasDarkPalette(*this)) SetColour(lblTitle, QPalette::WindowText, Qt::black);
  lblVersion = OpaqueLabel(this, "lblVersion", {}, {72, 56, 185, 17});
  cmdCancel = TextButton(this, "cmdCancel", "OK", {128, 256, 65, 25});
  cmdCancel->setDefault(true);
  picIcon = FramedPicture(this, "picIcon", "AboutIcon", {16, 8});
  Picture1 = FramedPicture(this, "Picture1", "AboutBanner", {8, 152});

  connect(cmdCancel, &QPushButton::clicked, this, &frmAbout::cmdCancel_Click);
  Form_Load();
}

void frmAbout::Form_Load() {
  // Over a main window of 601 x 460 the corner is offset by (601 - 329) / 2 = 136 and (460 - 290)
  // / 2 = 85 pixels.
  CentreRoundingDown();
  lblVersion->setText("Version: " QUARNELL_VERSION);
}

}  // namespace quarnell
