#pragma once

#include <cstdint>
#include <string>

#include "platform/Surface.h"

namespace quarnell {

// What the board engine needs of the main window. The window layer
// implements it; tests use a fake.
class BoardWindow {
 public:
  virtual ~BoardWindow() = default;

  // picBoard: its kept image, and the size of its drawing area in pixels.
  virtual Surface& picBoard() = 0;
  virtual double BoardScaleWidth() const = 0;
  virtual double BoardScaleHeight() const = 0;

  // Hidden picture holders. picSkin without a picture is an empty surface.
  virtual Surface& TileSet() = 0;  // the "MahJongg" tile-set picture
  virtual Surface& picMask() = 0;
  virtual Surface& picPaint() = 0;
  virtual Surface& picSkin() = 0;

  // The system colour of button faces, as a colour value.
  virtual std::int32_t ButtonFaceColour() const = 0;

  virtual void SetTilesCaption(const std::string& text) = 0;  // lblTiles
  virtual void SetMatchCaption(const std::string& text) = 0;  // lblMatch
  virtual bool EasyChecked() const = 0;                       // chkEasy
  virtual std::string PatternText() const = 0;                // cmbPattern
  virtual void SetTimerEnabled(bool on) = 0;                  // Timer1
  virtual void SetFormEnabled(bool on) = 0;                   // frmMain
  virtual void SetSoundButtonEnabled(bool on) = 0;            // btnSound
  virtual void SetNoSoundButtonEnabled(bool on) = 0;          // btnNoSound

  // Start-up: load frmMain (runs Form_Load to its end) and show it modelessly.
  virtual void LoadForm() = 0;
  virtual void ShowForm() = 0;
};

}  // namespace quarnell
