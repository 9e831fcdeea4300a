#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QWidget;

namespace quarnell {

// The colour chooser, opened on colour. None when the player cancels.
std::optional<std::int32_t> ShowColor(QWidget& owner, std::int32_t colour);

// The file-open dialog, for a file that exists. Each filter ends in its pattern in brackets, which
// matches in any letter case; filterIndex counts from 1. Empty when the player cancels.
QString ShowOpen(QWidget& owner, const QString& title, const QStringList& filters, int filterIndex);

}  // namespace quarnell
