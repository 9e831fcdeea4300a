#include "desktop/CubebPlayer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "desktop/SoundStream.h"
#include "desktop/Wave.h"

namespace quarnell {

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kTooLate = 500ms;  // a sound this long after its click would only puzzle
constexpr auto kKeepOpen = 2s;    // after a sound, for the next click to find the stream open
constexpr auto kPatienceAtExit = 200ms;

struct Request {
  Wave wave;
  Steady::time_point made;
};

}  // namespace

// Holds only the newest request: an older one would be cut off by it anyway.
struct CubebPlayer::Mailbox {
  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Request> request;
  bool closing = false;
  bool workerDone = false;

  template <typename Change>
  void Post(Change change) {
    {
      const std::lock_guard lock(mutex);
      change();
    }
    changed.notify_all();
  }

  // False when the player is closing.
  bool AwaitRequest() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return request || closing; });
    return !closing;
  }

  // None at the deadline and when the player is closing.
  std::optional<Request> Take(Steady::time_point deadline) {
    std::unique_lock lock(mutex);
    changed.wait_until(lock, deadline, [this] { return request || closing; });
    return closing ? std::nullopt : std::exchange(request, std::nullopt);
  }
};

CubebPlayer::CubebPlayer() : mailbox_(std::make_shared<Mailbox>()) {}

CubebPlayer::~CubebPlayer() {
  if (!worker_.joinable()) return;
  mailbox_->Post([this] { mailbox_->closing = true; });
  std::unique_lock lock(mailbox_->mutex);
  if (mailbox_->changed.wait_for(lock, kPatienceAtExit, [this] { return mailbox_->workerDone; })) {
    worker_.join();
  } else {
    worker_.detach();
  }
}

void CubebPlayer::Play(std::string_view waveImage) {
  std::optional<Wave> wave = ReadWave(waveImage);
  if (!wave) return;
  mailbox_->Post([&] { mailbox_->request = Request{std::move(*wave), Steady::now()}; });
  if (worker_.joinable()) return;
  try {
    worker_ = std::thread([mailbox = mailbox_] { Serve(*mailbox); });
  } catch (const std::system_error&) {
    // No thread to be had: the game stays silent, and the next sound tries again.
  }
}

void CubebPlayer::Serve(Mailbox& mailbox) {
  while (mailbox.AwaitRequest()) {
    std::optional<SoundStream> stream;
    Steady::time_point closeAt = Steady::now();
    while (const std::optional<Request> request = mailbox.Take(closeAt)) {
      // We may have been woken on the very core that is handling the click; let that finish.
      std::this_thread::yield();
      if (!stream || stream->Broken()) stream.emplace();
      if (Steady::now() - request->made > kTooLate) continue;
      const Wave& wave = request->wave;
      stream->Play(Resampled(wave, SoundStream::kRate).samples);
      closeAt = Steady::now() + 1000ms * std::ssize(wave.samples) / wave.rate + kKeepOpen;
    }
  }
  mailbox.Post([&] { mailbox.workerDone = true; });
}

}  // namespace quarnell
