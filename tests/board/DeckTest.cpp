/*
 * Checks how the deck is filled and shuffled, how a face is taken out, and how a matching pair is
 * picked. The deck is an array whose first DeckCount entries are live; what lies behind them is
 * stale. To check the random draws, a test copies the board's generator beforehand, repeats the
 * expected draws on the copy and compares the two states, so one draw too many or too few is
 * noticed. The seeds are fixed, which makes each run repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "board/Deck.h"
#include "board/Rules.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

using testing::TestBoard;

std::vector<int> Live(const Board& b) { return {b.Deck.begin(), b.Deck.begin() + b.DeckCount}; }

// Entries behind the new count keep their old values.
void SetDeck(Board& b, const std::vector<int>& faces) {
  for (std::size_t i = 0; i < faces.size(); ++i) b.Deck[i] = static_cast<std::uint8_t>(faces[i]);
  b.DeckCount = static_cast<std::int16_t>(faces.size());
}

TEST(ShuffleDeck, HoldsTheFacesOfOneGameWhateverTheSwaps) {
  // 42 kinds are used: 34 with four copies and 8 with one, which makes 136 + 8 = 144.
  std::map<int, int> expected;
  for (int k = 0; k <= 42; ++k) {
    if (k == 35) continue;
    expected[k] = (k >= 27 && k <= 30) || (k >= 36 && k <= 39) ? 1 : 4;
  }
  std::set<std::vector<int>> decks;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    TestBoard t;
    t.board.Rnd.Seed(seed);
    // 200 is no face, so a swap that reached this position would change it or bring 200 into the
    // counts. The wrong count of 3 shows that the shuffle sets DeckCount itself.
    t.board.Deck[144] = 200;
    t.board.DeckCount = 3;
    ShuffleDeck(t.board);
    ASSERT_EQ(t.board.DeckCount, 144);
    std::map<int, int> counts;
    for (int f : Live(t.board)) ++counts[f];
    EXPECT_EQ(counts, expected) << "seed " << seed;
    EXPECT_EQ(t.board.Deck[144], 200) << "position 144 is never used";
    decks.insert(Live(t.board));
  }
  EXPECT_EQ(decks.size(), 20u);
}

TEST(ShuffleDeck, ReseedsFromTheClockAndDrawsTenThousandNumbers) {
  TestBoard t;
  Board& b = t.board;
  b.Rnd.Seed(77);
  Random probe = b.Rnd;
  probe.Reseed(t.clock.timer);
  for (int i = 0; i < 10000; ++i) probe.Next();
  ShuffleDeck(b);
  EXPECT_EQ(b.Rnd.State(), probe.State());
}

TEST(ShuffleDeck, ShufflesAgainAtTheSameClockReading) {
  TestBoard t;
  t.board.Rnd.Seed(1);
  ShuffleDeck(t.board);
  const auto first = Live(t.board);
  ShuffleDeck(t.board);
  // Reseeding has to build on the state the first shuffle left. If the clock reading alone set the
  // state, both shuffles would draw the same numbers.
  EXPECT_NE(Live(t.board), first);

  // The same state and reading give the same deck; another reading another.
  TestBoard a, c;
  a.board.Rnd.Seed(4);
  c.board.Rnd.Seed(4);
  ShuffleDeck(a.board);
  ShuffleDeck(c.board);
  EXPECT_EQ(Live(a.board), Live(c.board));
  // Both generators go back to one state, so that only the clock reading differs.
  a.board.Rnd.Seed(4);
  c.board.Rnd.Seed(4);
  c.clock.timer += 1;
  ShuffleDeck(a.board);
  ShuffleDeck(c.board);
  EXPECT_NE(Live(a.board), Live(c.board));
}

TEST(RemoveFromDeck, TakesTheFirstOccurrenceAndClosesTheGap) {
  struct Case {
    std::vector<int> deck;
    int face;
    std::vector<int> live;
  };
  const std::vector<Case> cases = {
      {{5, 7, 7, 5}, 5, {7, 7, 5}},       {{7, 7, 5}, 5, {7, 7}}, {{7, 7, 5}, 7, {7, 5}},
      {{1, 2, 3, 4, 5}, 3, {1, 2, 4, 5}}, {{42}, 42, {}},         {{0, 27, 0, 30}, 0, {27, 0, 30}},
  };
  for (const Case& c : cases) {
    TestBoard t;
    SetDeck(t.board, c.deck);
    RemoveFromDeck(t.board, static_cast<std::int16_t>(c.face));
    EXPECT_EQ(Live(t.board), c.live) << ::testing::PrintToString(c.deck) << " less " << c.face;
  }
}

TEST(RemoveFromDeck, LeavesTheOldLastEntryStale) {
  TestBoard t;
  Board& b = t.board;
  SetDeck(b, {5, 7, 7, 5, 9});
  b.DeckCount = 4;  // 9 is behind the live part
  // The array goes from 5 7 7 5 9 to 7 7 5 5 9: three entries move down, the old last one stays at
  // index 3, and the 9 behind the live part is not touched.
  RemoveFromDeck(b, 5);
  EXPECT_EQ(Live(b), (std::vector<int>{7, 7, 5}));
  EXPECT_EQ(b.Deck[3], 5);
  RemoveFromDeck(b, 5);  // the last live entry: nothing moves
  EXPECT_EQ(Live(b), (std::vector<int>{7, 7}));
  EXPECT_EQ(b.Deck[2], 5);
  EXPECT_EQ(b.Deck[4], 9);
}

// Draws a pick from 1..n, then redraws until it differs from first.
int PickOther(Random& r, int n, int first) {
  int c;
  // With n = 1 and first = 1 this would never end, so a class needs at least two live entries.
  do {
    c = static_cast<int>(r.Next() * n) + 1;
  } while (c == first);
  return c;
}

TEST(PickMatchingFaces, DrawsTheClassOfARandomDeckPosition) {
  // Live deck 3, 27, 3, 30: positions 0 and 2 give 3 and 3, positions 1 and
  // 3 give 27 and 30 in the order of the two candidate picks.
  std::set<std::pair<int, int>> seen;
  std::set<int> positions;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    TestBoard t;
    Board& b = t.board;
    SetDeck(b, {3, 27, 3, 30});
    b.Rnd.Seed(seed);
    Random probe = b.Rnd;
    const int k = static_cast<int>(probe.Next() * 4);
    const int c1 = static_cast<int>(probe.Next() * 2) + 1;
    // The result is not needed; the call takes the copy through the same draws, redraws included.
    PickOther(probe, 2, c1);
    std::int16_t f1 = -1, f2 = -1;
    PickMatchingFaces(b, f1, f2);
    positions.insert(k);
    const std::pair<int, int> got{f1, f2};
    const std::pair<int, int> expected = k % 2 == 0 ? std::pair{3, 3}
                                         : c1 == 1  ? std::pair{27, 30}
                                                    : std::pair{30, 27};
    EXPECT_EQ(got, expected) << "class position " << k << ", first pick " << c1;
    seen.insert(got);
    EXPECT_EQ(b.Rnd.State(), probe.State()) << "draws: one class position, then two picks";
    // Picking only reads the deck; taking the faces out is left to RemoveFromDeck.
    EXPECT_EQ(Live(b), (std::vector<int>{3, 27, 3, 30}));
  }
  EXPECT_EQ(positions.size(), 4u);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(PickMatchingFaces, DrawsTwoDifferentEntriesOfOneClass) {
  const std::vector<std::vector<int>> decks = {
      {27, 28, 29, 30}, {36, 12, 39, 37, 12, 38}, {8, 8}, {40, 41, 40, 41, 41, 41}, {30, 29}};
  for (const auto& deck : decks) {
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      TestBoard t;
      SetDeck(t.board, deck);
      t.board.Rnd.Seed(seed);
      std::int16_t f1 = -1, f2 = -1;
      PickMatchingFaces(t.board, f1, f2);
      EXPECT_TRUE(FacesMatch(f1, f2)) << f1 << " " << f2;
      // Kinds 27 to 30 and 36 to 39 occur once each in these decks, so two different entries there
      // have different faces. In the other classes both entries show the same face.
      const bool oneKindClass = !(f1 >= 27 && f1 <= 30) && !(f1 >= 36 && f1 <= 39);
      EXPECT_EQ(f1 == f2, oneKindClass) << f1 << " " << f2;
      seen.insert({f1, f2});
    }
    // Every ordered pair of different entries of the class occurs.
    if (deck == std::vector<int>{27, 28, 29, 30}) {
      // Four choices for the first entry and three for the second give 12 ordered pairs.
      EXPECT_EQ(seen.size(), 12u);
    }
    if (deck == std::vector<int>{30, 29}) {
      EXPECT_EQ(seen.size(), 2u);
    }
  }
}

TEST(PickMatchingFaces, DrawsAClassInProportionToItsLiveFaces) {
  // Kind 9 holds four of the six live faces.
  TestBoard t;
  Board& b = t.board;
  b.Rnd.Seed(11);
  int nines = 0;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    SetDeck(b, {1, 9, 9, 1, 9, 9});
    std::int16_t f1 = -1, f2 = -1;
    PickMatchingFaces(b, f1, f2);
    nines += f1 == 9;
  }
  // The expected count is 4000. Choosing evenly between the two kinds would give about 3000, far
  // outside the tolerance.
  EXPECT_NEAR(nines, draws * 2 / 3, 150);  // about four standard deviations
}

}  // namespace
}  // namespace quarnell
