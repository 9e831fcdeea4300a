#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/DealSolvable.h"
#include "board/Deck.h"
#include "board/Rules.h"
#include "layouts/Patterns.h"
#include "tests/support/DealingOrder.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

using testing::DealtPair;
using testing::TestBoard;

constexpr std::uint8_t kNoFace = 200;

// One attempt, with the pairs it had to deal.
struct Attempt {
  bool ok = false;
  std::vector<DealtPair> pairs;
};

Attempt Deal(Board& b) {
  Attempt a;
  Random after;
  a.pairs = testing::ForeseeAttempt(b, &after);
  a.ok = DealSolvable(b);
  EXPECT_EQ(a.ok, a.pairs.size() == 72);
  EXPECT_EQ(b.Rnd.State(), after.State()) << "the number of draws";
  return a;
}

// Outside the box every cell holds a stale number, so a deal that looked or
// wrote there would show.
void MarkOutsideTheBox(Board& b) {
  for (int z = 0; z < kGridLayers; ++z) {
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        if (x > b.MaxX || y > b.MaxY) b.GridAt(x, y, z) = 77;
      }
    }
  }
}

void ClearFaces(Board& b) {
  for (int i = 1; i <= kTileCount; ++i) b.Tiles[i].Face = kNoFace;
}

// A seeded attempt on a board whose cells outside the box hold stale numbers
// and whose tiles have no face yet, with Grid as it was before the attempt.
struct MarkedAttempt {
  std::array<TileNumber, kGridCells> gridBefore;
  Attempt attempt;
};

MarkedAttempt DealMarked(Board& b, std::uint64_t seed) {
  MarkOutsideTheBox(b);
  ClearFaces(b);
  b.Rnd.Seed(seed);
  MarkedAttempt m{b.Grid, {}};
  m.attempt = Deal(b);
  return m;
}

TEST(DealSolvable, FirstPairOnBlockIsDrawnFromTheTwelveFreeTiles) {
  const std::set<TileNumber> free = {97, 104, 105, 112, 113, 120, 121, 128, 129, 136, 137, 144};
  std::set<TileNumber> drawn;
  for (std::uint64_t seed = 0; seed < 60; ++seed) {
    TestBoard t("Block");
    t.board.Rnd.Seed(seed);
    const DealtPair pair = Deal(t.board).pairs.at(0);
    EXPECT_TRUE(TilesMatch(t.board, pair.first, pair.second));
    drawn.insert({pair.first, pair.second});
  }
  EXPECT_EQ(drawn, free);
}

TEST(DealSolvable, TheTileAtTheFirstPositionGetsTheFirstFace) {
  // Over many pairs of the classes 27..30 and 36..39 the two faces differ,
  // and both orders of tile numbers occur.
  int differentFaces = 0, firstTileHigher = 0;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    TestBoard t("Default");
    t.board.Rnd.Seed(seed);
    const Attempt a = Deal(t.board);
    for (const DealtPair& p : a.pairs) {
      EXPECT_EQ(t.board.Tiles[p.first].Face, p.face1);
      EXPECT_EQ(t.board.Tiles[p.second].Face, p.face2);
      if (p.face1 != p.face2) {
        ++differentFaces;
        firstTileHigher += p.first > p.second;
      }
    }
  }
  EXPECT_GT(differentFaces, 10);
  EXPECT_GT(firstTileHigher, 0);
  EXPECT_LT(firstTileHigher, differentFaces);
}

TEST(DealSolvable, ASuccessfulDealIsEmptiedInDealingOrder) {
  for (const Pattern& layout : PatternTable) {
    const std::string name(layout.Name);
    int successes = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      SCOPED_TRACE(name + " seed " + std::to_string(seed));
      TestBoard t(name);
      Board& b = t.board;
      const auto [grid, a] = DealMarked(b, seed);
      ASSERT_EQ(b.Grid, grid);
      if (!a.ok) continue;
      ++successes;
      ASSERT_EQ(a.pairs.size(), 72u);
      EXPECT_EQ(b.DeckCount, 0);

      // The faces on the board are the faces of one deck.
      std::map<int, int> onBoard, deck;
      for (int i = 1; i <= kTileCount; ++i) ++onBoard[b.Tiles[i].Face];
      ShuffleDeck(b);
      for (int i = 0; i < kTileCount; ++i) ++deck[b.Deck[i]];
      EXPECT_EQ(onBoard, deck);

      // Taking the pairs off in order: both tiles free, the faces matching.
      for (const DealtPair& p : a.pairs) {
        ASSERT_TRUE(IsFree(b, p.first) && IsFree(b, p.second)) << p.first << ", " << p.second;
        ASSERT_TRUE(TilesMatch(b, p.first, p.second)) << p.first << ", " << p.second;
        b.CellOf(p.first) = kNoTile;
        b.CellOf(p.second) = kNoTile;
      }
      b.TilesLeft = 0;
      UpdateFreeTiles(b);
      EXPECT_EQ(b.FreeCount, 0);
      for (int i = 1; i <= kTileCount; ++i)
        EXPECT_EQ(b.CellOf(static_cast<TileNumber>(i)), kNoTile);
    }
    EXPECT_GT(successes, 10) << name;
  }
}

TEST(DealSolvable, AFailedAttemptLeavesGridAsItWas) {
  int failures = 0, atLastPair = 0;
  for (std::uint64_t seed = 0; failures < 20 && seed < 500; ++seed) {
    TestBoard t("Checkers");
    Board& b = t.board;
    const auto [grid, a] = DealMarked(b, seed);
    EXPECT_EQ(b.Grid, grid);
    if (a.ok) continue;
    ++failures;
    const int dealt = static_cast<int>(a.pairs.size());
    EXPECT_EQ(b.DeckCount, kTileCount - 2 * dealt);
    atLastPair += dealt == 71;

    // The tiles not dealt keep their old faces and all lie in one stack.
    std::vector<TileNumber> left;
    for (int i = 1; i <= kTileCount; ++i) {
      if (b.Tiles[i].Face == kNoFace) left.push_back(static_cast<TileNumber>(i));
    }
    ASSERT_EQ(static_cast<int>(left.size()), kTileCount - 2 * dealt);
    for (TileNumber i : left) {
      EXPECT_EQ(b.Tiles[i].GridX, b.Tiles[left[0]].GridX);
      EXPECT_EQ(b.Tiles[i].GridY, b.Tiles[left[0]].GridY);
    }
  }
  EXPECT_EQ(failures, 20);
  EXPECT_GT(atLastPair, 10);
}

TEST(DealSolvable, ReplaysFromTheSameStateAndDiffersOnTheNextAttempt) {
  TestBoard a("Hole"), b("Hole");
  a.board.Rnd.Seed(21);
  b.board.Rnd.Seed(21);
  const Attempt first = Deal(a.board);
  const Attempt replay = Deal(b.board);
  ASSERT_EQ(first.pairs.size(), replay.pairs.size());
  for (std::size_t i = 0; i < first.pairs.size(); ++i) {
    EXPECT_EQ(first.pairs[i].first, replay.pairs[i].first);
    EXPECT_EQ(first.pairs[i].second, replay.pairs[i].second);
  }
  for (int i = 1; i <= kTileCount; ++i) EXPECT_EQ(a.board.Tiles[i].Face, b.board.Tiles[i].Face);

  // The next attempt at the same clock reading deals another game.
  const Attempt next = Deal(a.board);
  int same = 0;
  for (int i = 1; i <= kTileCount; ++i) same += a.board.Tiles[i].Face == b.board.Tiles[i].Face;
  EXPECT_LT(same, 72);
  EXPECT_NE(next.pairs[0].first * 1000 + next.pairs[0].second,
            first.pairs[0].first * 1000 + first.pairs[0].second);
}

}  // namespace
}  // namespace quarnell
