/*
 * Lets the board engine reach the main window through the BoardWindow interface, by way of a
 * reference to the form.
 */
#pragma once

#include "model/BoardWindow.h"

namespace quarnell {

class frmMain;

// The board engine's view of frmMain: its controls and hidden pictures.
class FormLink : public BoardWindow {
 public:
  explicit FormLink(frmMain& form) : form_(form) {}

  Surface& picBoard() override;
  const Surface& TileSet() override;
  Surface& picMask() override;
  Surface& picPaint() override;
  Picture& picSkin() override;
  void SetTilesCaption(const std::string& text) override;
  void SetMatchCaption(const std::string& text) override;
  bool EasyChecked() const override;
  std::string PatternText() const override;
  void EnableTimer() override;
  void SetSoundButtonEnabled(bool on) override;
  void SetNoSoundButtonEnabled(bool on) override;
  void LoadForm() override;
  void ShowForm() override;

 private:
  // Bound while the form is still being constructed, when its control pointers are not yet set;
  // calls that use a control must wait until CreateControls has made it.
  frmMain& form_;
};

}  // namespace quarnell
