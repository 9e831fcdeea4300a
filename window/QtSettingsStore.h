#pragma once

#include "board/model/SettingsStore.h"

namespace quarnell {

// The per-user settings store: an INI file per application in the user's
// configuration folder (on Linux "$XDG_CONFIG_HOME/<app>/<app>.ini", by
// default under ~/.config), one group per section. Every write replaces the
// file as a whole through a temporary file, so an interrupted write leaves
// the previous file intact.
class QtSettingsStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& defaultText) override;
  bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& text) override;
};

}  // namespace quarnell
