#pragma once

#include <string>

#include "platform/Surface.h"

namespace quarnell {

// What the board engine needs of the main window. The window layer
// implements it; tests use a fake.
class BoardWindow {
 public:
  virtual ~BoardWindow() = default;

  // picBoard's kept image, which has the size of its drawing area.
  virtual Surface& picBoard() = 0;

  // Hidden picture holders.
  virtual const Surface& TileSet() = 0;  // the "MahJongg" tile-set picture
  virtual Surface& picMask() = 0;
  virtual Surface& picPaint() = 0;
  virtual Picture& picSkin() = 0;

  virtual void SetTilesCaption(const std::string& text) = 0;  // lblTiles
  virtual void SetMatchCaption(const std::string& text) = 0;  // lblMatch
  virtual bool EasyChecked() const = 0;                       // chkEasy
  virtual std::string PatternText() const = 0;                // cmbPattern
  virtual void EnableTimer() = 0;                             // Timer1
  virtual void SetSoundButtonEnabled(bool on) = 0;            // btnSound
  virtual void SetNoSoundButtonEnabled(bool on) = 0;          // btnNoSound

  // Start-up: load frmMain (runs Form_Load to its end) and show it modelessly.
  virtual void LoadForm() = 0;
  virtual void ShowForm() = 0;
};

}  // namespace quarnell
