// The real player against a real sound server.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>

#include "desktop/CubebPlayer.h"
#include "desktop/Wave.h"
#include "resources/Resources.h"
#include "tests/support/SoundServer.h"

namespace quarnell {
namespace {

using testing::Eventually;
using testing::SoundServer;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 44100;

bool Sounding(std::int16_t sample) { return sample != 0; }

Samples SamplesOf(const char* name) {
  return Resampled(ReadWave(WaveResource(name)).value(), kRate).samples;
}

// Every sample of the sound, in order, and then a tenth of a second of silence. On a busy machine
// the server can run dry in the middle, so silences within do not count.
bool EndsWith(const Samples& heard, const char* name) {
  if (heard.size() < kRate / 10 || std::any_of(heard.end() - kRate / 10, heard.end(), Sounding)) {
    return false;
  }
  Samples sound = SamplesOf(name), all = heard;
  std::erase(sound, 0);
  std::erase(all, 0);
  return all.size() >= sound.size() && std::equal(sound.rbegin(), sound.rend(), all.rbegin());
}

qsizetype Threads() { return QDir("/proc/self/task").count(); }

TEST(CubebPlayer, EverySoundIsHeardWholeTheVeryFirstToo) {
  SoundServer server;
  CubebPlayer player;
  for (const char* name : {"DOWN2", "DOWN", "SLIDE", "GONG"}) {
    player.Play(WaveResource(name));
    player.Play(WaveResource("GONG").substr(0, 1000));  // damaged: plays nothing, cuts nothing off
    EXPECT_TRUE(Eventually([&] { return EndsWith(server.Heard(), name); })) << name;
  }
}

TEST(CubebPlayer, ANewSoundCutsThePlayingOneOff) {
  SoundServer server;
  CubebPlayer player;
  player.Play(WaveResource("GONG"));
  ASSERT_TRUE(Eventually([&] { return std::ranges::any_of(server.Heard(), Sounding); }));
  player.Play(WaveResource("DOWN2"));
  ASSERT_TRUE(Eventually([&] { return EndsWith(server.Heard(), "DOWN2"); }));
  EXPECT_LT(std::ranges::count_if(server.Heard(), Sounding),
            std::ranges::count_if(SamplesOf("GONG"), Sounding));
}

TEST(CubebPlayer, ClosesItsStreamWhenIdleAndOpensItAgain) {
  SoundServer server;
  CubebPlayer player;
  EXPECT_EQ(server.OpenStreams(), 0);
  for (const char* name : {"DOWN", "DOWN2"}) {
    player.Play(WaveResource(name));
    ASSERT_TRUE(Eventually([&] { return EndsWith(server.Heard(), name); })) << name;
    ASSERT_TRUE(Eventually([&] { return server.OpenStreams() == 0; }));
  }
}

TEST(CubebPlayer, TheNextSoundIsHeardAfterTheServerIsRestarted) {
  CubebPlayer player;
  for (int run = 0; run < 2; ++run) {
    SoundServer server;
    player.Play(WaveResource("DOWN"));
    ASSERT_TRUE(Eventually([&] { return EndsWith(server.Heard(), "DOWN"); })) << "run " << run;
    player.Play(WaveResource("GONG"));  // keeps the stream open while the server goes away
    ASSERT_TRUE(Eventually([&] { return !EndsWith(server.Heard(), "DOWN"); }));
  }
}

TEST(CubebPlayer, WithoutAServerSaysNothing) {
  testing::PrivateHome();
  ::testing::internal::CaptureStderr();
  {
    CubebPlayer player;
    for (int i = 0; i < 20; ++i) {
      player.Play(WaveResource("DOWN"));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(CubebPlayer, AFrozenServerHoldsUpNeitherASoundNorTheEnd) {
  SoundServer server;
  const qsizetype threads = Threads();
  server.Freeze();
  {
    CubebPlayer player;
    player.Play(WaveResource("GONG"));
    // The worker and the sound library's own thread: it is now waiting for the server.
    ASSERT_TRUE(Eventually([&] { return Threads() >= threads + 2; }));
    player.Play(WaveResource("DOWN"));
  }
  EXPECT_GT(Threads(), threads) << "the player waited for its stuck worker";
  server.Thaw();
  EXPECT_TRUE(Eventually([&] { return Threads() == threads; }));
}

}  // namespace
}  // namespace quarnell
