/*
 * Runs Main against a fake window that takes notes, to pin down the order of start-up: load the
 * form, cut the two tile images out of the tile-set picture, show the form. The window copies both
 * images at the moment it is shown, so the tests judge what Main had ready by then and not what it
 * may do later. A tile set with a different value in each pixel lets the tests prove which block
 * was copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Startup.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/FakeWindow.h"

namespace quarnell {
namespace {

// Remembers the order of the start-up steps and what the two tile images
// held when the window was loaded and when it was shown.
class RecordingWindow : public testing::FakeWindow {
 public:
  void LoadForm() override {
    FakeWindow::LoadForm();
    steps.push_back("load");
    maskWidthAtLoad = mask.Width();
  }
  void ShowForm() override {
    FakeWindow::ShowForm();
    steps.push_back("show");
    maskAtShow = mask;
    paintAtShow = paint;
  }
  std::vector<std::string> steps;
  int maskWidthAtLoad = -1;
  Surface maskAtShow, paintAtShow;
};

// A tile-set picture whose every pixel tells its own place.
Surface NumberedTileSet() {
  // Both sides are below 4096, so x << 12 | y differs for each pixel, and a block copied from one
  // pixel off cannot match.
  Surface s(339, 246);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) s.SetPixelAt(x, y, static_cast<Pixel>(x << 12 | y));
  return s;
}

class StartupTest : public ::testing::Test, public testing::FakeMachine {
 protected:
  StartupTest() {
    window.tileSet = NumberedTileSet();
    // The start size differs from the final 41 x 47, so a width of 33 at load proves that the
    // images had not been prepared yet.
    window.mask.Resize(33, 33);
    window.paint.Resize(33, 33);
  }
  // Must stay above board: members are built in order of declaration, and board is handed the
  // window.
  RecordingWindow window;
  Board board{window, machine};
};

TEST_F(StartupTest, LoadsThenPreparesTheTileImagesThenShows) {
  Main(board);
  EXPECT_EQ(window.steps, (std::vector<std::string>{"load", "show"}));
  EXPECT_EQ(window.loads, 1);
  EXPECT_EQ(window.shows, 1);
  EXPECT_EQ(window.maskWidthAtLoad, 33);  // prepared after the load, not before
  EXPECT_EQ(window.maskAtShow.Width(), 41);
  EXPECT_EQ(window.maskAtShow.Height(), 47);
  EXPECT_EQ(window.paintAtShow.Width(), 41);
  EXPECT_EQ(window.paintAtShow.Height(), 47);
}

TEST_F(StartupTest, TileImagesAreTheBlocksOfTheMahJonggPicture) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop check both snapshots.
    Surface RecordingWindow::*image;
    int sx, sy;
  };
  const Case cases[] = {
      {"picMask", &RecordingWindow::maskAtShow, 297, 182},
      {"picPaint", &RecordingWindow::paintAtShow, 297, 132},
  };
  Main(board);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface& image = window.*c.image;
    ASSERT_EQ(image.Width(), 41);
    ASSERT_EQ(image.Height(), 47);
    int wrong = 0;
    for (int y = 0; y < 47; ++y)
      for (int x = 0; x < 41; ++x)
        if (image.PixelAt(x, y) != window.tileSet.PixelAt(c.sx + x, c.sy + y)) ++wrong;
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(StartupTest, MissingTileSetPictureStillShowsTheWindow) {
  // With no picture to copy from, the images must still get their size and the window must still
  // appear.
  window.tileSet = Surface();
  Main(board);
  EXPECT_EQ(window.shows, 1);
  EXPECT_EQ(window.mask.Width(), 41);
  EXPECT_EQ(window.paint.Height(), 47);
}

}  // namespace
}  // namespace quarnell
