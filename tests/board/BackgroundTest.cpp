/*
 * Checks DrawBackground pixel by pixel. CoordinatePicture makes each pixel's colour encode its own
 * coordinates, so a board pixel tells which picture pixel it came from. A test starts from a board
 * filled with a leftover colour, sets the two mode flags and the window's skin, draws, and reads
 * window.picBoard(). Flags, skin and board size must be in place before the draw, as they decide
 * between solid fill, repeated copies, a centre cut and stretching.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/Background.h"
#include "tests/support/HandBoard.h"
#include "tests/support/TilePictures.h"

namespace quarnell {
namespace {

using testing::AsPicture;
using testing::CoordinateColour;
using testing::CoordinatePicture;

constexpr std::int32_t kLeftOver = RGB(255, 0, 255);  // what the board showed before

struct BackgroundBoard : testing::HandBoard {
  BackgroundBoard(int bw, int bh) : HandBoard(bw, bh) {
    window.picBoard().Clear(kLeftOver);
    // 32768 is 0x8000, with red in the low byte: the RGB(0, 128, 0) that the solid case wants.
    b.BackColour = 32768;
  }
  // Every pixel of the board is want(x, y).
  void ExpectEveryPixel(const std::function<std::int32_t(int, int)>& want) {
    const Surface& s = window.picBoard();
    for (int y = 0; y < s.Height(); ++y) {
      // ASSERT_EQ leaves only this helper at the first wrong pixel; the calling test goes on with
      // its next case.
      for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(s.ColourAt(x, y), want(x, y)) << x << "," << y;
    }
  }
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
  const auto blank = [](int, int) { return RGB(192, 192, 192); };
  // The centre cut needs a picture both wider and higher than the board. It starts at half the
  // excess, rounded down: (641 - 500) / 2 = 70 and (481 - 300) / 2 = 90. If either side is equal
  // or smaller, copies are laid from the top-left corner instead.
  const Case cases[] = {
      {"solid, default colour", 500, 300, Mode::Solid, 120, 90, green},
      // 5 columns at x = 0..480 of 4 copies at y = 0..270.
      {"repeated 120 x 90", 500, 300, Mode::Picture, 120, 90,
       [](int x, int y) { return CoordinateColour(x % 120, y % 90); }},
      {"repeated 1 x 3", 500, 300, Mode::Picture, 1, 3,
       [](int, int y) { return CoordinateColour(0, y % 3); }},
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
    // The solid case gets a picture too, which shows that the flag decides and not the presence of
    // a skin.
    t.window.skin = AsPicture(CoordinatePicture(c.sw, c.sh));
    // Shadows leave mask pen behind; only the solid mode sets copy pen.
    t.window.picBoard().DrawMode = Pen::Mask;

    DrawBackground(t.b);

    t.ExpectEveryPixel(c.want);
    EXPECT_EQ(t.window.picBoard().DrawMode, c.mode == Mode::Solid ? Pen::Copy : Pen::Mask);
  }
}

TEST(DrawBackground, StretchedFillsTheBoardWithTheWholePictureDistorted) {
  BackgroundBoard t(500, 300);
  t.b.BackIsImage = true;
  t.b.BackStretch = true;
  t.window.skin = AsPicture(CoordinatePicture(120, 90));
  DrawBackground(t.b);
  const Surface& s = t.window.picBoard();
  EXPECT_EQ(s.ColourAt(0, 0), CoordinateColour(0, 0));
  EXPECT_EQ(s.ColourAt(499, 299), CoordinateColour(119, 89));
  // Each pixel comes from the picture's pixel at its scaled place.
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 500; ++x) {
      const std::int32_t c = s.ColourAt(x, y);
      // Red holds the low eight bits of the picture's x, the low half of blue the next four, and
      // green holds y. An x of 300 is thus read as 44 + 256.
      const int px = (c & 0xFF) | (((c >> 16) & 0x0F) << 8);
      const int py = (c >> 8) & 0xFF;
      // One pixel of tolerance leaves the rounding open: x = 499 scales to 119.76, while the last
      // column is 119.
      ASSERT_NEAR(px, x * 120.0 / 500.0, 1.0) << x << "," << y;
      ASSERT_NEAR(py, y * 90.0 / 300.0, 1.0) << x << "," << y;
    }
  }
}

TEST(DrawBackground, SwitchingModesLeavesNothingOfThePreviousOne) {
  BackgroundBoard t(500, 300);
  // All steps share this one picture, so stretching is asked for twice with the same picture and
  // other modes in between.
  const Picture picture = AsPicture(CoordinatePicture(641, 481));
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
    t.window.skin = step.hasPicture ? picture : nullptr;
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

TEST(DrawBackground, StretchedFollowsANewPictureAndANewBoardSize) {
  BackgroundBoard t(50, 30);
  t.b.BackIsImage = t.b.BackStretch = true;
  // Each step after the first changes one thing: the picture, then the width, then the height. A
  // scaled copy kept from the step before would show as a wrong colour or as leftover pixels.
  const std::tuple<int, int, std::int32_t> steps[] = {{50, 30, RGB(1, 2, 3)},
                                                      {50, 30, RGB(4, 5, 6)},
                                                      {70, 30, RGB(4, 5, 6)},
                                                      {70, 45, RGB(4, 5, 6)}};
  for (const auto& [width, height, colour] : steps) {
    if (!t.window.skin || t.window.skin->ColourAt(0, 0) != colour) {
      t.window.skin = nullptr;  // the next picture may well get the same address
      t.window.skin = AsPicture(Surface(8, 8, colour));
    }
    t.window.picBoard().Resize(width, height, kLeftOver);
    DrawBackground(t.b);
    // A C++17 lambda cannot capture a structured binding by name, hence the copy into want.
    t.ExpectEveryPixel([want = colour](int, int) { return want; });
  }
}

// Beyond the signed 16-bit range the sizes and the cut are kept whole.
TEST(DrawBackground, APictureBeyondTheSixteenBitRangeIsShownLikeAnyOther) {
  constexpr std::int32_t kPlain = RGB(30, 60, 90), kMarked = RGB(200, 10, 10);
  {
    SCOPED_TRACE("repeated, 40000 wide");
    BackgroundBoard t(500, 300);
    t.b.BackIsImage = true;
    // Only the width exceeds the board, so the picture is repeated downwards and its mark shows at
    // y = 2, 9, 16 and so on. As a signed 16-bit number 40000 would be -25536.
    Surface picture(40000, 7, kPlain);
    picture.SetPixelAt(3, 2, PixelFromColour(kMarked));
    t.window.skin = AsPicture(std::move(picture));
    DrawBackground(t.b);
    t.ExpectEveryPixel([&](int x, int y) { return x == 3 && y % 7 == 2 ? kMarked : kPlain; });
  }
  {
    SCOPED_TRACE("centre cut, offset beyond 32767");
    BackgroundBoard t(10, 10);
    t.b.BackIsImage = true;
    // The height of 12 must exceed the board's 10, or the picture would be repeated and not cut.
    // The offset is (65600 - 10) / 2 = 32795, which brings the mark to (0, 0). Cut down to 16
    // bits, the width would be 64 and the offset 27.
    Surface picture(65600, 12, kPlain);  // cut from (32795, 1)
    picture.SetPixelAt(32795, 1, PixelFromColour(kMarked));
    t.window.skin = AsPicture(std::move(picture));
    DrawBackground(t.b);
    t.ExpectEveryPixel([&](int x, int y) { return x == 0 && y == 0 ? kMarked : kPlain; });
  }
}

}  // namespace
}  // namespace quarnell
