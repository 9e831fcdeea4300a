#include "window/QtSettingsStore.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace quarnell {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString KeyPath(const std::string& section, const std::string& key) {
  return Q(section) + QLatin1Char('/') + Q(key);
}

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, Q(app), Q(app));
  const QVariant value = settings.value(KeyPath(section, key));
  // A text the file holds in another form (a list, say) is not a setting.
  if (!value.isValid() || value.typeId() != QMetaType::QString) return defaultText;
  return value.toString().toStdString();
}

bool QtSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& text) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, Q(app), Q(app));
  // Only whole-file replacement: never rewrite the file in place.
  settings.setAtomicSyncRequired(true);
  settings.setValue(KeyPath(section, key), Q(text));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace quarnell
