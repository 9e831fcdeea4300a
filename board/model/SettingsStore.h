#pragma once

#include <string>

namespace quarnell {

// The per-user settings store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when nothing is stored under the key.
  virtual std::string GetSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& defaultText) = 0;
  // Stores text; false when it could not be written.
  virtual bool SaveSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& text) = 0;
};

}  // namespace quarnell
