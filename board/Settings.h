#pragma once

#include "board/model/Board.h"

namespace quarnell {

inline constexpr const char* kAppName = "Quarnell Tiles";
inline constexpr const char* kSettingsSection = "Settings";

// Reads the five settings (each key's default where nothing valid is
// stored), loads the background picture when it is in use, sets the sound
// buttons.
void LoadSettings(Board& b);
// Writes the five settings; a value that cannot be written is skipped.
void SaveSettings(Board& b);

}  // namespace quarnell
