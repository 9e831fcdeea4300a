// The sound effects and their two buttons.
#include <QPushButton>

#include "resources/Resources.h"
#include "window/FrmMain.h"

namespace quarnell {

void frmMain::PlaySound(std::string soundName) {
  if (!board.SoundOn) return;
  const std::string chosen = soundName == "down" && LastSound == "down" ? "down2" : soundName;
  LastSound = std::move(soundName);
  const std::string_view wave = WaveResource(QString::fromStdString(chosen));
  if (!wave.empty()) machine_.Player.Play(wave);
}

void frmMain::SwitchSound(bool on) {
  board.SoundOn = on;
  // The button in force is the disabled one. Enabling comes first, so that the keyboard focus
  // can pass to the other.
  QPushButton* const inForce = on ? btnSound : btnNoSound;
  QPushButton* const other = on ? btnNoSound : btnSound;
  other->setEnabled(true);
  if (inForce->hasFocus()) other->setFocus();
  inForce->setEnabled(false);
}

}  // namespace quarnell
