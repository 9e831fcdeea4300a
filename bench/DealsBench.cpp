// Costs of the deals and of the free-tile scan per layout, and the share of
// solvable-deal attempts that succeed.
#include <benchmark/benchmark.h>

#include <string>

#include "board/DealSolvable.h"
#include "board/Rules.h"
#include "layouts/Patterns.h"
#include "tests/support/TestBoard.h"

namespace {

using quarnell::DealSolvable;
using quarnell::PatternTable;
using quarnell::testing::TestBoard;

// The benchmark argument is an index into PatternTable, so it must name an existing entry.
std::string LayoutName(const benchmark::State& state) {
  return std::string(PatternTable[static_cast<std::size_t>(state.range(0))].Name);
}

// Times one attempt whether it succeeds or not. Each result adds 0 or 1, and kAvgIterations
// divides the sum by the iterations, so 79 successes in 100 attempts show as 0.79.
void BM_DealAttempt(benchmark::State& state) {
  TestBoard t(LayoutName(state));
  t.board.Rnd.Seed(1);
  double successes = 0;
  for (auto _ : state) successes += DealSolvable(t.board);
  state.counters["succeeded"] = benchmark::Counter(successes, benchmark::Counter::kAvgIterations);
  state.SetLabel(LayoutName(state));
}

// Times the retry loop up to a success, so failed attempts are part of the cost. The counter is
// the mean number of tries: 125 attempts over 100 iterations show as 1.25.
void BM_EasyDeal(benchmark::State& state) {
  TestBoard t(LayoutName(state));
  t.board.Rnd.Seed(2);
  long attempts = 0;
  for (auto _ : state) {
    do {
      ++attempts;
    } while (!DealSolvable(t.board));
  }
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
  state.SetLabel(LayoutName(state));
}

void BM_UpdateFreeTiles(benchmark::State& state) {
  TestBoard t(LayoutName(state));
  t.board.Rnd.Seed(3);
  // A failed attempt leaves some tiles without a new face, so it repeats until the whole board is
  // dealt.
  while (!DealSolvable(t.board)) {
  }
  for (auto _ : state) {
    quarnell::UpdateFreeTiles(t.board);
    benchmark::DoNotOptimize(t.board.MatchCount);
  }
  state.SetLabel(LayoutName(state));
}

BENCHMARK(BM_DealAttempt)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EasyDeal)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFreeTiles)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
