// How long PlaySound holds up a click, with a sound server that runs, is frozen or is not there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <optional>

#include "desktop/CubebPlayer.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/SoundServer.h"
#include "window/FrmMain.h"

namespace quarnell {
namespace {

// Absent means that no server is started, while Frozen is one that was started and then stopped
// from answering.
enum class Server { Running, Frozen, Absent };

// Each iteration is the first call on a new player; the later calls are counted beside it.
void BM_PlaySound(benchmark::State& state, Server condition) {
  using Steady = std::chrono::steady_clock;
  testing::PrivateHome();
  // QApplication keeps references to argc and argv, so these locals stand before it and outlive
  // it. The offscreen platform needs no display.
  char name[] = "bench", option[] = "-platform", platform[] = "offscreen";
  char* argv[] = {name, option, platform};
  int argc = std::size(argv);
  const QApplication app(argc, argv);
  std::optional<testing::SoundServer> server;
  if (condition != Server::Absent) server.emplace();
  if (condition == Server::Frozen) server->Freeze();

  double slowestFirst = 0, slowestLater = 0;
  for (auto _ : state) {
    testing::FakeMachine fakes;
    CubebPlayer player;
    frmMain form({fakes.clock, fakes.store, fakes.loader, player, [] {}});
    form.board.SoundOn = true;
    const auto secondsFor = [&](const char* sound) {
      // The pause comes before the clock is read, so it separates the calls without being counted.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const auto start = Steady::now();
      form.PlaySound(sound);
      return std::chrono::duration<double>(Steady::now() - start).count();
    };
    const double first = secondsFor("down");
    // Only the first call becomes the iteration's time; building the form, the pauses and the
    // later calls are left out.
    state.SetIterationTime(first);
    slowestFirst = std::max(slowestFirst, first);
    // "down" is played again here, now on a player already used, and the slowest call over all
    // iterations is kept.
    for (const char* sound : {"down", "slide", "gong"}) {
      slowestLater = std::max(slowestLater, secondsFor(sound));
    }
  }
  // These are plain values that the library does not average; 0.00025 s shows as 250.
  state.counters["slowest_first_us"] = slowestFirst * 1e6;
  state.counters["slowest_later_us"] = slowestLater * 1e6;
}

// The count is fixed because manual times of a few microseconds would make the library ask for
// very many iterations, and each one sleeps 4 x 20 ms, so ten take at least 0.8 s.
void TenPlayers(benchmark::internal::Benchmark* run) {
  run->Iterations(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_PlaySound, running, Server::Running)->Apply(TenPlayers);
BENCHMARK_CAPTURE(BM_PlaySound, absent, Server::Absent)->Apply(TenPlayers);
BENCHMARK_CAPTURE(BM_PlaySound, frozen, Server::Frozen)->Apply(TenPlayers);

}  // namespace
}  // namespace quarnell
