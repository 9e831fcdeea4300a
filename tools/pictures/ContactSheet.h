#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace quarnell::tools {

struct NamedSet {
  QString name;
  QImage picture;
};

// Every cell of every set side by side at twice the size, each labelled with
// its kind number; the side image and mask where cells 35 and 44 lie.
QImage DrawContactSheet(const std::vector<NamedSet>& sets);

}  // namespace quarnell::tools
