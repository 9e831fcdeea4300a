// Whole-board drawing, highlighting and one pair removal on a full "Default"
// board with the synthetic tile pictures.

#include <benchmark/benchmark.h>

#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "fakes/HandBoard.h"

namespace quarnell {
namespace {

// A board with a game dealt and drawn. The colour is set before NewGame because that already
// paints the background.
struct DealtBoard : testing::HandBoard {
  DealtBoard(int w, int h) : HandBoard(w, h) {
    b.BackColour = 32768;
    b.Rnd.Seed(1);
    NewGame(b);
  }
};

void BM_RedrawBoard(benchmark::State& state) {
  DealtBoard d(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    RedrawBoard(d.b);
    benchmark::DoNotOptimize(d.window.picBoard().Bits());
  }
}
BENCHMARK(BM_RedrawBoard)->Args({582, 377})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_DrawNewBoard(benchmark::State& state) {
  DealtBoard d(582, 377);
  for (auto _ : state) {
    DrawNewBoard(d.b);
    benchmark::DoNotOptimize(d.window.picBoard().Bits());
  }
}
BENCHMARK(BM_DrawNewBoard)->Unit(benchmark::kMicrosecond);

// A layer-0 tile draws every raised tile again.
void BM_HighlightTileLayer0(benchmark::State& state) {
  DealtBoard d(582, 377);
  TileNumber t = 1;  // tiles are numbered layer by layer
  // Highlighting paints the face white before inverting it, so repeating it on the same tile gives
  // the same pixels and the same work each time.
  for (auto _ : state) {
    HighlightTile(d.b, t);
    benchmark::DoNotOptimize(d.window.picBoard().Bits());
  }
}
BENCHMARK(BM_HighlightTileLayer0)->Unit(benchmark::kMicrosecond);

void BM_RemovePair(benchmark::State& state) {
  DealtBoard d(582, 377);
  // kNoTile stands for no pair found yet. The inner break leaves only the inner loop; the test on
  // a ends the outer one.
  TileNumber a = kNoTile, c = kNoTile;
  for (int i = 1; i <= d.b.FreeCount && a == kNoTile; ++i) {
    for (int j = i + 1; j <= d.b.FreeCount; ++j) {
      if (TilesMatch(d.b, d.b.FreeTiles[i], d.b.FreeTiles[j])) {
        a = d.b.FreeTiles[i];
        c = d.b.FreeTiles[j];
        break;
      }
    }
  }
  // Without a pair the run is reported as an error and must return before the timed loop.
  if (a == kNoTile) {
    state.SkipWithError("no matching free pair");
    return;
  }
  for (auto _ : state) {
    RemovePair(d.b, a, c);
    // The undo is not timed. It gives each iteration the same full board and keeps the undo stack
    // from growing past its 144 entries.
    state.PauseTiming();
    UndoPair(d.b);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemovePair)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarnell

// Supplies the main function that runs the benchmarks registered above.
BENCHMARK_MAIN();
