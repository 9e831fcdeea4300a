/*
 * Keeps a 16-bit mono cubeb stream running and feeds it one sound at a time. Play swaps new
 * samples in under the mutex, and cubeb's callback takes them out through Feed, moving played_
 * forward. A failed open or start, or an error state, sets broken_, after which Play does nothing.
 */
#include "desktop/SoundStream.h"

#include <cubeb/cubeb.h>

#include <algorithm>

namespace quarnell {

namespace {

// 44100 / 40 gives 1102 frames, about 25 ms.
constexpr std::uint32_t kLatencyFrames = SoundStream::kRate / 40;

}  // namespace

SoundStream::SoundStream() {
  if (!Open()) broken_ = true;
}

SoundStream::~SoundStream() {
  if (started_) cubeb_stream_stop(stream_);
  // The stream goes before the context it was made in; the null checks cover an Open that failed
  // halfway.
  if (stream_ != nullptr) cubeb_stream_destroy(stream_);
  if (context_ != nullptr) cubeb_destroy(context_);
}

bool SoundStream::Open() {
  if (cubeb_init(&context_, "Quarnell Tiles", nullptr) != CUBEB_OK) return false;
  // Always 16 bits: an 8-bit stream comes out as loud garbage on PipeWire.
  cubeb_stream_params format{CUBEB_SAMPLE_S16NE, kRate, 1, CUBEB_LAYOUT_MONO,
                             CUBEB_STREAM_PREF_NONE};
  const auto feed = [](cubeb_stream*, void* self, const void*, void* out, long frames) {
    static_cast<SoundStream*>(self)->Feed(static_cast<std::int16_t*>(out), frames);
    // Returning fewer frames than asked would make cubeb drain and end the stream.
    return frames;
  };
  const auto changed = [](cubeb_stream*, void* self, cubeb_state state) {
    if (state == CUBEB_STATE_ERROR) static_cast<SoundStream*>(self)->broken_ = true;
  };
  return cubeb_stream_init(context_, &stream_, "Sound effects", nullptr, nullptr, nullptr, &format,
                           kLatencyFrames, feed, changed, this) == CUBEB_OK;
}

void SoundStream::Play(std::vector<std::int16_t> samples) {
  if (broken_) return;
  {
    const std::lock_guard lock(mutex_);
    // The old samples leave with the parameter and are freed after the lock is released.
    samples_.swap(samples);
    played_ = 0;
  }
  // Started only now, so that the first sound does not queue behind silence.
  if (!started_) started_ = cubeb_stream_start(stream_) == CUBEB_OK;
  if (!started_) broken_ = true;
}

void SoundStream::Feed(std::int16_t* out, std::size_t count) {
  const std::lock_guard lock(mutex_);
  // With 1000 samples, 900 of them played, a call for 441 copies 100 and fills 341 with silence.
  const std::size_t sounding = std::min(count, samples_.size() - played_);
  std::copy_n(samples_.data() + played_, sounding, out);
  std::fill(out + sounding, out + count, 0);
  played_ += sounding;
}

}  // namespace quarnell
