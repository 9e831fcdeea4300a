#pragma once

#include <QStandardPaths>
#include <QString>

#include "platform/SettingsStore.h"

namespace quarnell {

// The settings as an INI file, "<folder>/<app>/<app>.ini", with one group per section. A write
// replaces the file in one step, so a kill leaves either the old settings or the new. Neither
// reading nor writing waits for a lock or opens anything but a regular file.
class SettingsFile final : public SettingsStore {
 public:
  explicit SettingsFile(
      QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

  SettingTexts ReadSection(const std::string& app, const std::string& section) override;
  void WriteSection(const std::string& app, const std::string& section,
                    const SettingTexts& texts) override;

 private:
  QString PathOf(const std::string& app) const;

  QString folder_;
};

}  // namespace quarnell
