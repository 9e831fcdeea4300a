// Costs of the deals and of the free-tile scan per layout, and the share of
// solvable-deal attempts that succeed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "board/Deck.h"
#include "board/Rules.h"
#include "fakes/TestBoard.h"
#include "layouts/Patterns.h"

namespace {

using quarnell::DealSolvable;
using quarnell::PatternTable;
using quarnell::testing::TestBoard;

// Turns the benchmark argument, an index into PatternTable, into the name that TestBoard takes and
// the report shows as label.
std::string LayoutName(const benchmark::State& state) {
  return std::string(PatternTable[static_cast<std::size_t>(state.range(0))].Name);
}

// One iteration is one attempt, failed ones included; the share that succeeds is measured apart,
// in PrintSuccessRates.
void BM_DealAttempt(benchmark::State& state) {
  TestBoard t(LayoutName(state));
  t.board.Rnd.Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(DealSolvable(t.board));
  state.SetLabel(LayoutName(state));
}

// One iteration lasts until an attempt succeeds, as an easy deal in NewGame does. The counter
// divides all attempts by the iterations, so 150 attempts in 100 iterations give 1.5.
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

// DealSolvable restores Grid, so the scan runs on the full board. The time includes counting the
// matches and writing both captions, since UpdateFreeTiles does these too.
void BM_UpdateFreeTiles(benchmark::State& state) {
  TestBoard t(LayoutName(state));
  t.board.Rnd.Seed(3);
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

// Shares of successful attempts, measured against the expected figures.
void PrintSuccessRates() {
  constexpr int kAttempts = 20000;
  // Indexed by position in PatternTable, so the figures must stay in the table's order, with one
  // for each layout.
  constexpr double kExpected[] = {0.79, 0.82, 0.95, 0.74, 0.87, 0.86, 0.79, 0.98, 0.68};
  constexpr double kTolerance = 0.03;
  std::printf("\n%-12s %9s %9s %9s\n", "layout", "measured", "expected", "off");
  for (std::size_t l = 0; l < PatternTable.size(); ++l) {
    TestBoard t{std::string(PatternTable[l].Name)};
    t.board.Rnd.Seed(1000 + l);
    int successes = 0;
    for (int i = 0; i < kAttempts; ++i) successes += DealSolvable(t.board) ? 1 : 0;
    const double rate = static_cast<double>(successes) / kAttempts;
    // A measured 0.75 against an expected 0.79 is off by -0.04, beyond the tolerance of 0.03, and
    // gets the mark.
    const double off = rate - kExpected[l];
    std::printf("%-12s %9.3f %9.2f %+9.3f%s\n", std::string(PatternTable[l].Name).c_str(), rate,
                kExpected[l], off, std::fabs(off) > kTolerance ? "  OUT OF RANGE" : "");
  }
  std::printf("(%d attempts per layout)\n", kAttempts);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken the library's own flags out of argv, so whatever is left is unknown and
  // ends the program before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs after the benchmarks whatever filter was given. A rate out of range is only printed; the
  // exit code stays 0.
  PrintSuccessRates();
  return 0;
}
