// The board of a fixed "Default" deal drawn with the real "MahJongg" tile set,
// compared with a committed picture. On a difference the drawn picture is
// written beside it as <name>.actual.png for review. To regenerate the
// committed picture deliberately, run with QUARNELL_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

#include "board/Game.h"
#include "desktop/Images.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

const std::string kSource = QUARNELL_SOURCE_DIR;
const std::string kGolden = kSource + "/tests/board/golden/default-mahjongg-582x377.png";

TEST(GoldenBoard, DefaultDealWithTheMahJonggSetOnTheDefaultBackground) {
  const QImage tileSet(QString::fromStdString(kSource + "/resources/TileSet.png"));
  ASSERT_FALSE(tileSet.isNull()) << "resources/TileSet.png is missing";

  testing::TestBoard t;
  testing::FakeWindow& window = t.window;
  window.tileSet = SurfaceFromImage(tileSet);
  // As at start-up: the body images come from the "MahJongg" picture.
  window.mask.Resize(41, 47);
  window.paint.Resize(41, 47);
  BitBlt(window.mask, 0, 0, 41, 47, window.tileSet, 297, 182, SRCCOPY);
  BitBlt(window.paint, 0, 0, 41, 47, window.tileSet, 297, 132, SRCCOPY);
  window.easy = true;
  window.pattern = "Default";

  Board& b = t.board;
  b.BackColour = 32768;
  b.Rnd.Seed(1);
  NewGame(b);
  const QImage actual = ImageView(window.picBoard());

  const char* update = std::getenv("QUARNELL_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(actual.save(QString::fromStdString(kGolden)));
    GTEST_SKIP() << "golden picture written: " << kGolden;
  }

  const QImage golden =
      QImage(QString::fromStdString(kGolden)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(golden.isNull()) << kGolden << " is missing; run with QUARNELL_UPDATE_GOLDEN=1";
  int differing = 0, firstX = -1, firstY = -1;
  if (golden.size() == actual.size()) {
    for (int y = 0; y < actual.height(); ++y) {
      for (int x = 0; x < actual.width(); ++x) {
        if ((golden.pixel(x, y) & 0xFFFFFF) == (actual.pixel(x, y) & 0xFFFFFF)) continue;
        if (differing++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  if (golden.size() != actual.size() || differing != 0) {
    const std::string actualPath = kGolden.substr(0, kGolden.size() - 4) + ".actual.png";
    actual.save(QString::fromStdString(actualPath));
    FAIL() << "drawn " << actual.width() << " x " << actual.height() << ", golden "
           << golden.width() << " x " << golden.height() << "; " << differing
           << " pixels differ, the first at (" << firstX << ", " << firstY
           << "); the drawn picture is in " << actualPath;
  }
}

}  // namespace
}  // namespace quarnell
