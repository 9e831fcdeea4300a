#pragma once

#include <QApplication>

namespace quarnell {

// The application, connected to the player's display. Where that fails Qt would explain at length
// and abort; this says why in one line and exits with status 1. argc must outlive the result.
QApplication OpenDisplay(int& argc, char** argv);

}  // namespace quarnell
