#pragma once

#include <gtest/gtest.h>

#include "tests/support/VirtualScreen.h"

namespace quarnell::testing {

// The built program on a screen of its own under a window manager, known only by what it shows.
// Points are in the main window's client area, before any scaling.
class RunningGame : public ::testing::Test {
 protected:
  static constexpr QPoint kHint{64, 24}, kUndo{100, 24}, kBackground{468, 24}, kNoSound{572, 24};
  static constexpr QPoint kDrawingArea{10, 50};

  void SetUp() override;
  void Launch(double scale = 1);
  void AwaitBoard();

  void Click(QPoint at);
  void Key(const QString& keys);
  QRgb PixelAt(QPoint at) const;
  QImage Shown(const QRect& area) const;
  // Waits until the window of that title has the keyboard; empty when it never has.
  QRect AwaitActive(const QString& title);
  QByteArray StoredSettings() const;

  VirtualScreen screen;
  Child windowManager;
  Child game;
  QRect client;  // of the main window, on the screen

 private:
  QPoint OnScreen(QPoint at) const { return client.topLeft() + at * scale_; }

  double scale_ = 1;
};

}  // namespace quarnell::testing
