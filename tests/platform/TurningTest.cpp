/*
 * Turns pictures coloured by coordinate and checks where each pixel lands, in sizes from a single
 * pixel to uneven oblongs.
 */
#include <gtest/gtest.h>

#include "platform/Turning.h"
#include "tests/support/TilePictures.h"

namespace quarnell {
namespace {

TEST(TurnClockwise, MovesEveryPixelWhateverTheHeightDividesInto) {
  for (const auto& [w, h] : {std::pair(1, 1), {5, 1}, {1, 5}, {64, 64}, {90, 200}, {131, 67}}) {
    Surface s = testing::CoordinatePicture(w, h);
    TurnClockwise(s);
    ASSERT_EQ(std::pair(s.Width(), s.Height()), std::pair(h, w));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // In the 90 x 200 picture (0, 0) must land at (199, 0), the new top-right corner.
        ASSERT_EQ(s.ColourAt(h - 1 - y, x), testing::CoordinateColour(x, y)) << w << " x " << h;
      }
    }
  }
}

}  // namespace
}  // namespace quarnell
