#pragma once

#include <memory>
#include <thread>

#include "platform/SoundPlayer.h"

namespace quarnell {

// Plays through whatever the machine has: PulseAudio, PipeWire or plain ALSA. Play only leaves
// the request for a worker thread, so a slow, frozen or missing server never holds up the game.
class CubebPlayer final : public SoundPlayer {
 public:
  CubebPlayer();
  // Waits at most 200 ms for the worker.
  ~CubebPlayer() override;

  void Play(std::string_view waveImage) override;

 private:
  struct Mailbox;
  static void Serve(Mailbox& mailbox);

  std::shared_ptr<Mailbox> mailbox_;  // shared, as a stuck worker outlives the player
  std::thread worker_;                // started by the first sound
};

}  // namespace quarnell
