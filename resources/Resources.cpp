#include "resources/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Outside the namespace, as Q_INIT_RESOURCE requires.
static void InitQuarnellResources() {
  Q_INIT_RESOURCE(quarnell_pictures);
  Q_INIT_RESOURCE(quarnell_sounds);
}

namespace quarnell {

void InitResources() {
  static const bool once = (InitQuarnellResources(), true);
  (void)once;
}

QByteArray WaveResource(const QString& name) {
  InitResources();
  const QDir sounds(":/sounds");
  for (const QFileInfo& entry : sounds.entryInfoList(QDir::Files)) {
    if (entry.completeBaseName().compare(name, Qt::CaseInsensitive) != 0) continue;
    QFile file(entry.filePath());
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
  }
  return {};
}

}  // namespace quarnell
