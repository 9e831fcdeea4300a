/*
 * Checks StretchBlt on small rows of shades whose results can be worked out by hand, then on plain
 * white at ratios that do not divide evenly. Each row is laid across and then down, so both axes
 * must give the same shades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Stretch.h"

namespace quarnell {
namespace {

// Every channel differs, so that a mix-up of channels shows.
std::int32_t Shade(int level) { return RGB(level, 240 - level, 77); }

TEST(StretchBlt, AveragesWhenShrinkingAndBlendsWhenEnlargingAlongEitherAxis) {
  struct Case {
    const char* name;
    std::vector<int> from, to;
  };
  // Shrinking 3 pixels to 2 gives each target 1.5 source pixels: (0 + 90 / 2) / 1.5 = 30 and (90 /
  // 2 + 180) / 1.5 = 150. Enlarging 2 to 4 puts the second target a quarter of the way from 0 to
  // 200, which is 50.
  const Case cases[] = {
      {"same size", {10, 200, 30}, {10, 200, 30}},
      {"fine stripes become even", {0, 200, 0, 200, 0, 200}, {100, 100, 100}},
      {"a thin line fades but stays", {0, 0, 0, 200, 0, 0, 0, 0}, {50, 0}},
      {"a shared pixel counts half for each", {0, 90, 180}, {30, 150}},
      {"enlarged", {0, 200}, {0, 50, 150, 200}},
      {"one pixel enlarged", {123}, {123, 123, 123}},
  };
  for (const Case& c : cases) {
    for (const bool across : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (across ? ", across" : ", down"));
      const int from = static_cast<int>(c.from.size()), to = static_cast<int>(c.to.size());
      // The other axis is enlarged from 2 to 3 all the while.
      Surface src(across ? from : 2, across ? 2 : from), dst(across ? to : 3, across ? 3 : to);
      for (int y = 0; y < src.Height(); ++y) {
        for (int x = 0; x < src.Width(); ++x) {
          // The shade changes only along the tested axis, so enlarging the other one must not
          // alter it.
          src.SetPixelAt(x, y, PixelFromColour(Shade(c.from[across ? x : y])));
        }
      }
      StretchBlt(dst, src);
      for (int y = 0; y < dst.Height(); ++y) {
        for (int x = 0; x < dst.Width(); ++x) {
          EXPECT_EQ(dst.PixelAt(x, y), PixelFromColour(Shade(c.to[across ? x : y])));
        }
      }
    }
  }
}

TEST(StretchBlt, WhiteStaysWhiteAtAwkwardRatios) {
  const Surface src(1009, 7, 0xFFFFFF);
  for (const auto& [w, h] : {std::pair(1, 1), {3, 49}, {1008, 6}, {1010, 8}, {0, 5}}) {
    Surface dst(w, h);
    StretchBlt(dst, src);
    // Weights that add up to slightly less than one would darken some pixel. For the width of 0
    // both sides are 0.
    EXPECT_EQ(std::count(dst.Bits(), dst.Bits() + w * h, 0xFFFFFFFFu), w * h) << w << " x " << h;
  }
}

}  // namespace
}  // namespace quarnell
