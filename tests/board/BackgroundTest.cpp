#include <gtest/gtest.h>

#include <functional>

#include "board/Background.h"
#include "fakes/FakeWindow.h"
#include "fakes/TilePictures.h"

namespace quarnell {
namespace {

using testing::CoordinateColour;
using testing::CoordinatePicture;
using testing::FakeWindow;

constexpr std::int32_t kLeftOver = RGB(255, 0, 255);  // what the board showed before
constexpr std::int32_t kButtonFace = RGB(212, 208, 200);

struct BackgroundBoard {
  BackgroundBoard(int bw, int bh) : window(bw, bh) {
    window.buttonFace = kButtonFace;
    window.picBoard().Resize(bw, bh, kLeftOver);
    b.Window = &window;
    b.BackColour = 32768;
  }
  // Every pixel of the board is want(x, y).
  void ExpectEveryPixel(const std::function<std::int32_t(int, int)>& want) {
    const Surface& s = window.picBoard();
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(s.ColourAt(x, y), want(x, y)) << x << "," << y;
    }
  }
  FakeWindow window;
  Board b;
};

enum class Mode { Solid, Picture, Stretched };

TEST(DrawBackground, PaintsEveryPixelByTheModeItChooses) {
  struct Case {
    const char* name;
    int bw, bh;
    Mode mode;
    int sw, sh;  // picture size; 0 x 0 is no picture
    std::function<std::int32_t(int, int)> want;
  };
  const auto green = [](int, int) { return RGB(0, 128, 0); };
  const auto blank = [](int, int) { return kButtonFace; };
  const Case cases[] = {
      {"solid, default colour", 500, 300, Mode::Solid, 120, 90, green},
      // 5 columns at x = 0..480 of 4 copies at y = 0..270.
      {"repeated 120 x 90", 500, 300, Mode::Picture, 120, 90,
       [](int x, int y) { return CoordinateColour(x % 120, y % 90); }},
      // The fifth column and the fourth row lie wholly beyond the board.
      {"repeated 120 x 100 on 480 x 300", 480, 300, Mode::Picture, 120, 100,
       [](int x, int y) { return CoordinateColour(x % 120, y % 100); }},
      {"repeated 120 x 100 on 500 x 300", 500, 300, Mode::Picture, 120, 100,
       [](int x, int y) { return CoordinateColour(x % 120, y % 100); }},
      {"centre cut 641 x 481 from (70, 90)", 500, 300, Mode::Picture, 641, 481,
       [](int x, int y) { return CoordinateColour(x + 70, y + 90); }},
      // An odd excess: the part cut off on the right is one pixel wider.
      {"centre cut 643 x 303 from (71, 1)", 500, 300, Mode::Picture, 643, 303,
       [](int x, int y) { return CoordinateColour(x + 71, y + 1); }},
      {"wider only: one column of two copies", 500, 300, Mode::Picture, 640, 200,
       [](int x, int y) { return CoordinateColour(x, y % 200); }},
      {"exactly the board's size: repeated", 500, 300, Mode::Picture, 500, 300,
       [](int x, int y) { return CoordinateColour(x, y); }},
      {"as wide and higher: repeated, not cut", 500, 300, Mode::Picture, 500, 302,
       [](int x, int y) { return CoordinateColour(x, y); }},
      {"higher only: one row", 500, 300, Mode::Picture, 200, 400,
       [](int x, int y) { return CoordinateColour(x % 200, y); }},
      {"no picture", 500, 300, Mode::Picture, 0, 0, blank},
      {"no picture, stretched", 500, 300, Mode::Stretched, 0, 0, blank},
      {"picture of zero width", 500, 300, Mode::Picture, 0, 40, blank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackgroundBoard t(c.bw, c.bh);
    t.b.BackIsImage = c.mode != Mode::Solid;
    t.b.BackStretch = c.mode == Mode::Stretched;
    t.window.skin = CoordinatePicture(c.sw, c.sh);
    // Shadows leave mask pen behind; only the solid mode sets copy pen.
    t.window.picBoard().DrawMode = vbMaskPen;

    DrawBackground(t.b);

    t.ExpectEveryPixel(c.want);
    EXPECT_EQ(t.window.picBoard().DrawMode, c.mode == Mode::Solid ? vbCopyPen : vbMaskPen);
  }
}

TEST(DrawBackground, StretchedFillsTheBoardWithTheWholePictureDistorted) {
  BackgroundBoard t(500, 300);
  t.b.BackIsImage = true;
  t.b.BackStretch = true;
  t.window.skin = CoordinatePicture(120, 90);
  DrawBackground(t.b);
  const Surface& s = t.window.picBoard();
  EXPECT_EQ(s.ColourAt(0, 0), CoordinateColour(0, 0));
  EXPECT_EQ(s.ColourAt(499, 299), CoordinateColour(119, 89));
  // Each pixel comes from the picture's pixel at its scaled place.
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 500; ++x) {
      const std::int32_t c = s.ColourAt(x, y);
      const int px = (c & 0xFF) | (((c >> 16) & 0x0F) << 8);
      const int py = (c >> 8) & 0xFF;
      ASSERT_NEAR(px, x * 120.0 / 500.0, 1.0) << x << "," << y;
      ASSERT_NEAR(py, y * 90.0 / 300.0, 1.0) << x << "," << y;
    }
  }
}

TEST(DrawBackground, SwitchingModesLeavesNothingOfThePreviousOne) {
  BackgroundBoard t(500, 300);
  const Surface picture = CoordinatePicture(641, 481);
  struct Step {
    bool isImage, stretch, hasPicture;
  };
  const Step steps[] = {
      {true, false, true},   {false, false, true}, {true, true, true},  {true, false, false},
      {false, false, false}, {true, true, true},   {true, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.isImage << step.stretch << step.hasPicture);
    t.b.BackIsImage = step.isImage;
    t.b.BackStretch = step.stretch;
    t.window.skin = step.hasPicture ? picture : Surface();
    DrawBackground(t.b);
    // The same mode on a fresh board.
    BackgroundBoard fresh(500, 300);
    fresh.b.BackIsImage = step.isImage;
    fresh.b.BackStretch = step.stretch;
    fresh.window.skin = t.window.skin;
    DrawBackground(fresh.b);
    const Surface& want = fresh.window.picBoard();
    t.ExpectEveryPixel([&](int x, int y) { return want.ColourAt(x, y); });
  }
}

// Beyond the signed 16-bit range the sizes and the cut are kept whole.
TEST(DrawBackground, APictureBeyondTheSixteenBitRangeIsShownLikeAnyOther) {
  constexpr std::int32_t kPlain = RGB(30, 60, 90), kMarked = RGB(200, 10, 10);
  {
    SCOPED_TRACE("repeated, 40000 wide");
    BackgroundBoard t(500, 300);
    t.b.BackIsImage = true;
    t.window.skin = Surface(40000, 7, kPlain);
    t.window.skin.SetPixelAt(3, 2, PixelFromColour(kMarked));
    DrawBackground(t.b);
    t.ExpectEveryPixel([&](int x, int y) { return x == 3 && y % 7 == 2 ? kMarked : kPlain; });
  }
  {
    SCOPED_TRACE("centre cut, offset beyond 32767");
    BackgroundBoard t(10, 10);
    t.b.BackIsImage = true;
    t.window.skin = Surface(65600, 12, kPlain);  // cut from (32795, 1)
    t.window.skin.SetPixelAt(32795, 1, PixelFromColour(kMarked));
    DrawBackground(t.b);
    t.ExpectEveryPixel([&](int x, int y) { return x == 0 && y == 0 ? kMarked : kPlain; });
  }
}

}  // namespace
}  // namespace quarnell
