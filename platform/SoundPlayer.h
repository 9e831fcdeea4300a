#pragma once

#include <string_view>

namespace quarnell {

// Plays one sound at a time.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the bytes of a WAVE file, cutting off the sound that is playing, and returns at once.
  // What cannot be played is silently left out. The bytes are not needed after the call.
  virtual void Play(std::string_view waveImage) = 0;
};

}  // namespace quarnell
