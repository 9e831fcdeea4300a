#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/Processes.h"

namespace quarnell::testing {

// A real PulseAudio server in the private home, whose only loudspeaker is a recording.
class SoundServer {
 public:
  // Returns once the recording has begun to grow; throws if it does not.
  SoundServer();

  // Mono, 44,100 samples a second, since the server started.
  std::vector<std::int16_t> Heard() const;
  int OpenStreams() const;
  // Stops answering, without closing any connection.
  void Freeze();
  void Thaw();

 private:
  QString recording_;
  Child server_;
  Child recorder_;
};

}  // namespace quarnell::testing
