#pragma once

#include <QByteArray>
#include <QString>

namespace quarnell {

// Registers the embedded pictures (":/pictures/...") and sounds
// (":/sounds/..."). Linking the library normally does this already; calling it
// again is harmless.
void InitResources();

// The bytes of the named sound ("DOWN", "DOWN2", "SLIDE", "GONG"), the name
// compared without regard to case; empty when there is no such sound.
QByteArray WaveResource(const QString& name);

}  // namespace quarnell
