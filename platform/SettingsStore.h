#pragma once

#include <map>
#include <string>

namespace quarnell {

// The texts of one section, by key.
using SettingTexts = std::map<std::string, std::string>;

// The per-user settings store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Empty when nothing is stored or the store cannot be read.
  virtual SettingTexts ReadSection(const std::string& app, const std::string& section) = 0;
  // Stores all of the texts or, when the store cannot be written, none. Other keys are kept.
  virtual void WriteSection(const std::string& app, const std::string& section,
                            const SettingTexts& texts) = 0;
};

}  // namespace quarnell
