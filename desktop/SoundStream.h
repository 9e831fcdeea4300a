#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

struct cubeb;
struct cubeb_stream;

namespace quarnell {

// One open connection to the sound server or device, which is fed silence whenever it has no
// samples, so that the tail of a sound is never lost. Opening, playing and closing can all block
// for as long as the server does not answer.
class SoundStream {
 public:
  static constexpr int kRate = 44100;

  SoundStream();
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // Could not be opened, or has lost its server; it does not recover.
  bool Broken() const { return broken_; }

  // Replaces what is playing with these mono samples at kRate.
  void Play(std::vector<std::int16_t> samples);

 private:
  bool Open();
  void Feed(std::int16_t* out, std::size_t count);

  cubeb* context_ = nullptr;
  cubeb_stream* stream_ = nullptr;
  std::atomic<bool> broken_ = false;
  bool started_ = false;

  std::mutex mutex_;  // the samples are shared with cubeb's own thread
  std::vector<std::int16_t> samples_;
  std::size_t played_ = 0;
};

}  // namespace quarnell
