// From launch to the first picture on the screen, and the memory held then: the game against a
// bare Qt window, in turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "tests/support/VirtualScreen.h"

namespace quarnell {
namespace {

struct Launches {
  std::vector<double> milliseconds, megabytes;

  void Add(const testing::VirtualScreen& screen, const QString& program) {
    using Steady = std::chrono::steady_clock;
    // Without a window manager a window opens in the corner of the black screen.
    const auto painted = [&] { return qGreen(screen.Pixels().pixel(560, 400)) != 0; };
    testing::Eventually([&] { return !painted(); });
    testing::Child child;
    const auto start = Steady::now();
    child.Start(program);
    while (!painted()) {
      if (Steady::now() - start > std::chrono::seconds(10)) throw std::runtime_error("no window");
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    const QString status = testing::ReadFile(QString("/proc/%1/status").arg(child.processId()));
    megabytes.push_back(status.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024);
  }
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void BM_Startup(benchmark::State& state) {
  const testing::VirtualScreen screen;
  Launches game, bare;
  for (auto _ : state) {
    bare.Add(screen, QUARNELL_BARE_WINDOW);
    game.Add(screen, QUARNELL_GAME);
    state.SetIterationTime(game.milliseconds.back() / 1000);
  }
  state.counters["game_ms"] = Median(game.milliseconds);
  state.counters["bare_ms"] = Median(bare.milliseconds);
  state.counters["ratio"] = Median(game.milliseconds) / Median(bare.milliseconds);
  state.counters["game_MB"] = Median(game.megabytes);
  state.counters["bare_MB"] = Median(bare.megabytes);
}
BENCHMARK(BM_Startup)->Iterations(61)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnell
