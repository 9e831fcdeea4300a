// Whole-board drawing, highlighting and one pair removal on a full "Default"
// board with the synthetic tile pictures.

#include <benchmark/benchmark.h>

#include "board/Background.h"
#include "board/Drawing.h"
#include "board/Game.h"
#include "board/Rules.h"
#include "tests/support/HandBoard.h"

namespace quarnell {
namespace {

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

// A board of 1920 x 1080 with a picture of the size that the arguments give.
struct PictureBoard : DealtBoard {
  PictureBoard(const benchmark::State& state, bool stretch) : DealtBoard(1920, 1080) {
    window.skin = testing::AsPicture(testing::CoordinatePicture(static_cast<int>(state.range(0)),
                                                                static_cast<int>(state.range(1))));
    b.BackIsImage = true;
    b.BackStretch = stretch;
    RedrawBoard(b);
  }
};

void PictureSizes(benchmark::internal::Benchmark* run) {
  run->Args({1, 1})->Args({64, 64})->Args({1920, 1080})->Args({6000, 4000});
  run->Unit(benchmark::kMicrosecond);
}

// Unstretched, the photo is cut from its centre and the others are repeated.
void BM_RedrawOnPicture(benchmark::State& state, bool stretch) {
  PictureBoard d(state, stretch);
  for (auto _ : state) RedrawBoard(d.b);
}
BENCHMARK_CAPTURE(BM_RedrawOnPicture, unstretched, false)->Apply(PictureSizes)->Args({0, 0});
BENCHMARK_CAPTURE(BM_RedrawOnPicture, stretched, true)->Apply(PictureSizes);

// What is paid once after each resize.
void BM_StretchAfterResize(benchmark::State& state) {
  PictureBoard d(state, true);
  for (auto _ : state) {
    d.b.Stretched = {};
    DrawBackground(d.b);
  }
}
BENCHMARK(BM_StretchAfterResize)->Apply(PictureSizes);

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
  for (auto _ : state) {
    HighlightTile(d.b, t);
    benchmark::DoNotOptimize(d.window.picBoard().Bits());
  }
}
BENCHMARK(BM_HighlightTileLayer0)->Unit(benchmark::kMicrosecond);

void BM_RemovePair(benchmark::State& state) {
  DealtBoard d(582, 377);
  const auto [first, second] = FirstMatch(d.b).value();
  for (auto _ : state) {
    RemovePair(d.b, first, second);
    state.PauseTiming();
    UndoPair(d.b);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemovePair)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarnell
