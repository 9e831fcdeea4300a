/*
 * Runs PulseAudio with a null sink and records that sink's monitor into a file, from which a test
 * reads what was played. The private home comes first, then the server, then the recorder, which
 * needs the sink to be there. Queries go through pactl, and freezing works by stopping the server
 * process.
 */
#include "tests/support/SoundServer.h"

#include <QFileInfo>
#include <csignal>
#include <stdexcept>

namespace quarnell::testing {

namespace {

QByteArray List(const QString& what) {
  Child pactl;
  pactl.Start("pactl", {"list", "short", what});
  pactl.waitForFinished();
  return pactl.readAllStandardOutput();
}

}  // namespace

SoundServer::SoundServer() : recording_(PrivateHome() + "/heard.raw") {
  server_.Start("pulseaudio",
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                 "module-native-protocol-unix", "-L",
                 "module-null-sink sink_name=out norewinds=1 rate=44100 format=s16le"});
  if (!Eventually([] { return List("sinks").contains("out"); })) {
    throw std::runtime_error("the sound server did not start");
  }
  recorder_.setStandardOutputFile(recording_);
  recorder_.Start("parec", {"-d", "out.monitor", "--raw", "--format=s16le", "--rate=44100",
                            "--channels=1", "--latency-msec=5"});
  if (!Eventually([this] { return QFileInfo(recording_).size() > 0; })) {
    throw std::runtime_error("the recording did not begin");
  }
}

std::vector<std::int16_t> SoundServer::Heard() const {
  const QByteArray bytes = ReadFile(recording_);
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
  // Two bytes make a sample; an odd last byte, caught while the recorder writes, is dropped.
  return {samples, samples + bytes.size() / 2};
}

// pactl prints one line for each playing stream; the recorder is no sink input and does not count.
int SoundServer::OpenStreams() const { return static_cast<int>(List("sink-inputs").count('\n')); }

void SoundServer::Freeze() { server_.Signal(SIGSTOP); }
void SoundServer::Thaw() { server_.Signal(SIGCONT); }

}  // namespace quarnell::testing
