/*
 * Checks the random generator by its output: the range and spread of long runs, exact repetition
 * after Seed, and how the state left by Reseed follows from the old state and the clock reading.
 * Sequences are compared through Draw, which advances the generator passed to it, so two
 * generators stay in step only while both draw equally often.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Random.h"

namespace quarnell {
namespace {

std::vector<double> Draw(Random& r, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(r.Next());
  return v;
}

TEST(Random, DrawsLieInTheHalfOpenUnitInterval) {
  Random r;
  r.Seed(0);
  double low = 1.0, high = 0.0;
  for (int i = 0; i < 200000; ++i) {
    const double v = r.Next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // With 200000 even draws about 20 fall below 1e-4, so a generator that leaves out the ends of
  // the range shows here.
  EXPECT_LT(low, 1e-4);
  EXPECT_GT(high, 1 - 1e-4);
}

TEST(Random, PicksAreSpreadEvenly) {
  // Picks from 0..143, the way the deals take them.
  Random r;
  r.Seed(12345);
  std::array<int, 144> counts{};
  const int draws = 144 * 1000;
  // The cast cuts off the fraction, so 0.999 counts for 143; a draw of 1.0 would index past the
  // array.
  for (int i = 0; i < draws; ++i) ++counts[static_cast<int>(r.Next() * 144)];
  double chi2 = 0;
  // Each number is expected 1000 times; a count of 1030 adds 0.9.
  for (int c : counts) chi2 += (c - 1000.0) * (c - 1000.0) / 1000.0;
  // 143 degrees of freedom: the 0.9999 quantile is about 210.
  EXPECT_LT(chi2, 210.0);
  // Counts that are too even are not random either: a plain cycle through the numbers would give
  // 0.
  EXPECT_GT(chi2, 80.0);
}

TEST(Random, SeedingIsExact) {
  Random a, b;
  a.Seed(42);
  b.Seed(42);
  EXPECT_EQ(Draw(a, 50), Draw(b, 50));
  EXPECT_EQ(a.State(), b.State());
  b.Seed(43);
  a.Seed(42);
  EXPECT_NE(Draw(a, 5), Draw(b, 5));
}

TEST(Random, ReseedsAtOneClockReadingStillDiffer) {
  Random r;
  r.Seed(7);
  // Back-to-back reseeds with no draw between them, and reseeds after draws.
  r.Reseed(43200.25);
  const auto first = Draw(r, 20);
  r.Reseed(43200.25);
  const auto second = Draw(r, 20);
  EXPECT_NE(first, second);
  r.Reseed(43200.25);
  const std::uint64_t s1 = r.State();
  r.Reseed(43200.25);
  EXPECT_NE(r.State(), s1);
}

TEST(Random, ReseedDependsOnStateAndReading) {
  Random a, b;
  a.Seed(99);
  b.Seed(99);
  a.Reseed(100.5);
  b.Reseed(100.5);
  EXPECT_EQ(Draw(a, 10), Draw(b, 10));  // same state, same reading
  a.Seed(99);
  b.Seed(99);
  a.Reseed(100.5);
  b.Reseed(100.75);
  EXPECT_NE(Draw(a, 10), Draw(b, 10));
  a.Seed(1);
  b.Seed(2);
  a.Reseed(0.0);
  b.Reseed(0.0);
  EXPECT_NE(Draw(a, 10), Draw(b, 10));
}

TEST(Random, ManyReseedsAtOneReadingNeverRepeatAState) {
  Random r;
  r.Seed(3);
  std::vector<std::uint64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    r.Reseed(0.0);
    seen.push_back(r.State());
  }
  // Sorting brings equal states together, so a repeat is found however many reseeds lie between.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

}  // namespace
}  // namespace quarnell
