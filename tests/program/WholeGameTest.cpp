// The built program, played with the mouse by following its hints.
#include <algorithm>

#include "board/Drawing.h"
#include "board/Game.h"
#include "tests/program/RunningGame.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestBoard.h"

namespace quarnell::testing {
namespace {

class WholeGame : public RunningGame {
 protected:
  WholeGame() { DrawNewBoard(mirror.board); }

  // The part of a free tile's face that no neighbour ever covers.
  QRect OpenPart(TileNumber t) const {
    const TileData& tile = mirror.board.Tiles[t];
    return {kDrawingArea + QPoint(tile.ScreenX + 22, tile.ScreenY + 4), QSize(13, 20)};
  }

  std::vector<TileNumber> Highlighted() const {
    constexpr QRgb kInvertedCream = qRgb(11, 25, 75);
    std::vector<TileNumber> tiles;
    for (int i = 1; i <= mirror.board.FreeCount; ++i) {
      const QImage part = Shown(OpenPart(mirror.board.FreeTiles[i]));
      const auto* pixels = reinterpret_cast<const QRgb*>(part.constBits());
      if (std::any_of(pixels, pixels + part.width() * part.height(),
                      [](QRgb p) { return (p | kOpaque) == kInvertedCream; })) {
        tiles.push_back(mirror.board.FreeTiles[i]);
      }
    }
    return tiles;
  }

  bool GameOverShown() const { return PixelAt({170, 175}) == qRgb(0, 128, 128); }

  // Asks for a hint and takes that pair off; false when the Game Over box came instead.
  bool FollowHint() {
    std::vector<TileNumber> pair;
    Click(kHint);
    EXPECT_TRUE(Eventually([&] { return (pair = Highlighted()).size() == 2 || GameOverShown(); }));
    if (pair.size() != 2) return false;
    Click(OpenPart(pair[0]).center());
    EXPECT_TRUE(Eventually([&] { return Highlighted() == std::vector{pair[0]}; }));
    Click(OpenPart(pair[1]).center());
    EXPECT_TRUE(Eventually([&] { return Highlighted().empty(); }));
    RemovePair(mirror.board, pair[0], pair[1]);
    return !HasFailure();
  }

  // Knows where the tiles lie and which are free, but not their faces.
  TestBoard mirror{"Default"};
};

TEST_F(WholeGame, IsPlayedToTheGameOverBoxUndoneAndClosed) {
  const SoundServer speakers;
  Launch();
  ASSERT_NO_FATAL_FAILURE(AwaitBoard());
  while (FollowHint()) {
  }
  ASSERT_TRUE(GameOverShown());
  const QRect box = AwaitActive(" ");  // and not the program's name
  ASSERT_EQ(box.size(), QSize(312, 168));
  EXPECT_EQ(box.topLeft() - client.topLeft(), QPoint(144, 146));
  EXPECT_TRUE(Eventually([&] { return std::ranges::max(speakers.Heard()) > 10000; }));

  Key("Return");
  ASSERT_EQ(AwaitActive("Quarnell Tiles"), client);
  ASSERT_TRUE(Eventually([&] { return !GameOverShown(); }));
  Click(kUndo);
  UndoPair(mirror.board);
  Click(kHint);  // there is a pair again
  EXPECT_TRUE(Eventually([&] { return Highlighted().size() == 2; }));

  Click(kNoSound);
  EXPECT_EQ(StoredSettings(), "");
  Key("alt+F4");
  ASSERT_TRUE(game.waitForFinished());
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_EQ(game.readAllStandardError().toStdString(), "");
  EXPECT_EQ(StoredSettings().toStdString(),
            "[Settings]\nBackground=False\nBackground%20Colour=32768\nBackground%20Image=\n"
            "Image%20Stretch=False\nSound=False\n");
}

class ScaledScreen : public WholeGame, public ::testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreen, ::testing::Values(1.5, 2.0));

TEST_P(ScaledScreen, ClicksLandOnTheTileShown) {
  Launch(GetParam());
  ASSERT_NO_FATAL_FAILURE(AwaitBoard());
  EXPECT_TRUE(FollowHint());
}

}  // namespace
}  // namespace quarnell::testing
