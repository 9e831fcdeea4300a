#pragma once

#include "model/Board.h"

namespace quarnell {

inline constexpr const char* kAppName = "Quarnell Tiles";
inline constexpr const char* kSettingsSection = "Settings";

// Reads the five settings (each key's default where nothing valid is
// stored), loads the background picture when it is in use, sets the sound
// buttons.
void LoadSettings(Board& board);
// Writes the five settings together; a store that cannot be written is left as it was.
void SaveSettings(Board& board);

}  // namespace quarnell
