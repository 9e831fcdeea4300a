#include "desktop/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>

namespace quarnell {

namespace {

// Our file has some hundred bytes; parsing whatever else was left in its place could take long.
constexpr qint64 kLargestFile = 256 * 1024;

bool HoldsSettings(const QFileInfo& file) { return file.isFile() && file.size() <= kLargestFile; }

// Starts the draft from the stored file, so that keys we do not know survive.
bool CopyInto(QFile& draft, const QString& path) {
  QFile stored(path);
  if (!stored.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = stored.readAll();
  return draft.write(bytes) == bytes.size() && draft.flush() &&
         draft.setPermissions(stored.permissions());
}

bool WriteTexts(const QString& path, const std::string& section, const SettingTexts& texts) {
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(QString::fromStdString(section));
  for (const auto& [key, text] : texts) {
    ini.setValue(QString::fromStdString(key), QString::fromStdString(text));
  }
  ini.sync();
  // A FormatError only tells of damaged lines that were passed over.
  return ini.status() != QSettings::AccessError;
}

}  // namespace

SettingsFile::SettingsFile(QString folder) : folder_(std::move(folder)) {}

QString SettingsFile::PathOf(const std::string& app) const {
  const QString name = QString::fromStdString(app);
  return folder_ + '/' + name + '/' + name + ".ini";
}

SettingTexts SettingsFile::ReadSection(const std::string& app, const std::string& section) {
  const QString path = PathOf(app);
  if (!HoldsSettings(QFileInfo(path))) return {};
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(QString::fromStdString(section));
  SettingTexts texts;
  for (const QString& key : ini.childKeys()) {
    // What the file holds in another form (a list, say) is not a setting.
    const QVariant value = ini.value(key);
    if (value.typeId() == QMetaType::QString) {
      texts[key.toStdString()] = value.toString().toStdString();
    }
  }
  return texts;
}

// QSettings takes "<file>.lock" before it writes and waits half a minute for a stray one. So it
// gets a draft under a name nobody else has, which is then renamed over the real file.
void SettingsFile::WriteSection(const std::string& app, const std::string& section,
                                const SettingTexts& texts) {
  const QFileInfo stored(PathOf(app));
  if (stored.isFile() && !stored.isWritable()) return;
  // A link to a file kept elsewhere stays a link.
  const QString path = stored.isFile() ? stored.canonicalFilePath() : stored.filePath();

  QDir().mkpath(stored.path());
  QTemporaryFile draft(path + ".XXXXXX");
  if (!draft.open()) return;
  if (HoldsSettings(stored) && !CopyInto(draft, path)) return;
  if (!WriteTexts(draft.fileName(), section, texts)) return;
  std::rename(QFile::encodeName(draft.fileName()).constData(), QFile::encodeName(path).constData());
}

}  // namespace quarnell
