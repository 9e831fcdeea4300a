#pragma once

#include "board/model/BoardWindow.h"

namespace quarnell {

class frmMain;

// The board engine's view of frmMain: its controls and hidden pictures.
class FormLink : public BoardWindow {
 public:
  explicit FormLink(frmMain& form) : form_(form) {}

  Surface& picBoard() override;
  double BoardScaleWidth() const override;
  double BoardScaleHeight() const override;
  Surface& TileSet() override;
  Surface& picMask() override;
  Surface& picPaint() override;
  Surface& picSkin() override;
  std::int32_t ButtonFaceColour() const override;
  void SetTilesCaption(const std::string& text) override;
  void SetMatchCaption(const std::string& text) override;
  bool EasyChecked() const override;
  std::string PatternText() const override;
  void SetTimerEnabled(bool on) override;
  void SetFormEnabled(bool on) override;
  void SetSoundButtonEnabled(bool on) override;
  void SetNoSoundButtonEnabled(bool on) override;
  void LoadForm() override;
  void ShowForm() override;

 private:
  frmMain& form_;
};

}  // namespace quarnell
