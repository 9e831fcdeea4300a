#pragma once

#include <QPainter>

namespace quarnell::tools::icons {

// The symbol of kind (27 for the target, 36 for the star) on a 37 x 43 cell.
void Draw(QPainter& p, int kind);

// Symbols by row of the set: 0..17 and 18..42.
bool DrawFirstRows(QPainter& p, int kind);
bool DrawLastRows(QPainter& p, int kind);

}  // namespace quarnell::tools::icons
