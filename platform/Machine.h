#pragma once

#include <functional>

#include "platform/Clock.h"
#include "platform/PictureLoader.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

namespace quarnell {

// Everything the game asks of the machine it runs on. The parts outlive the game.
struct Machine {
  const Clock& Time;
  SettingsStore& Store;
  PictureLoader& Loader;
  SoundPlayer& Player;
  std::function<void()> Beep;
};

}  // namespace quarnell
