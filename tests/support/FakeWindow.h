/*
 * Stands in for the game's window in engine tests: the getters hand out plain members, the setters
 * record what the engine last wrote, and the form calls are counted. A test fills the input fields
 * such as the pattern first, runs the engine, then reads the recorded fields. The board surface
 * alone is private and is reached through its getter.
 */
#pragma once

#include <string>

#include "model/Board.h"

namespace quarnell::testing {

// A window whose controls are plain fields, for driving the engine without a
// display. picBoard's drawing area is the size of its surface.
class FakeWindow : public BoardWindow {
 public:
  explicit FakeWindow(int boardWidth = 582, int boardHeight = 377)
      : board_(boardWidth, boardHeight, 32768) {}

  Surface& picBoard() override { return board_; }
  const Surface& TileSet() override { return tileSet; }
  Surface& picMask() override { return mask; }
  Surface& picPaint() override { return paint; }
  Picture& picSkin() override { return skin; }
  void SetTilesCaption(const std::string& text) override { tilesCaption = text; }
  void SetMatchCaption(const std::string& text) override { matchCaption = text; }
  bool EasyChecked() const override { return easy; }
  std::string PatternText() const override { return pattern; }
  void EnableTimer() override { timerOn = true; }
  void SetSoundButtonEnabled(bool on) override { soundButtonEnabled = on; }
  void SetNoSoundButtonEnabled(bool on) override { noSoundButtonEnabled = on; }
  void LoadForm() override { ++loads; }
  void ShowForm() override { ++shows; }

  // Changes only the surface; nothing here tells the engine of the new size.
  void ResizeBoard(int w, int h) { board_.Resize(w, h, 32768); }

  Surface tileSet, mask, paint;
  Picture skin;
  std::string tilesCaption, matchCaption;
  bool easy = true;
  std::string pattern = "Default";
  bool timerOn = false;
  bool soundButtonEnabled = true, noSoundButtonEnabled = true;
  int loads = 0, shows = 0;

 private:
  Surface board_;
};

}  // namespace quarnell::testing
