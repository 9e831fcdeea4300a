/*
 * Installs the build into a temporary directory and checks that the desktop entry is valid and
 * that the program and icon it names were installed with it.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "tests/support/Processes.h"

namespace quarnell::testing {
namespace {

TEST(Install, GivesAValidDesktopEntryWithItsProgramAndIcon) {
  const QTemporaryDir prefix;
  Child cmake;
  cmake.Start(QUARNELL_CMAKE, {"--install", QUARNELL_BUILD_DIR, "--prefix", prefix.path()});
  ASSERT_TRUE(cmake.waitForFinished());
  ASSERT_EQ(cmake.exitCode(), 0);

  const QString entry = prefix.filePath("share/applications/quarnell-tiles.desktop");
  EXPECT_EQ(QProcess::execute("desktop-file-validate", {entry}), 0);
  const auto value = [&](const QString& key) {
    // The newline before the key ties it to the start of a line, so TryExec= is not taken for
    // Exec=; the second cut ends the value at its line.
    return QString(ReadFile(entry)).section('\n' + key + '=', 1).section('\n', 0, 0);
  };
  EXPECT_TRUE(QFileInfo(prefix.filePath("bin/" + value("Exec"))).isExecutable());
  const QImage icon(prefix.filePath("share/icons/hicolor/16x16/apps/" + value("Icon") + ".png"));
  EXPECT_EQ(icon.size(), QSize(16, 16));
}

}  // namespace
}  // namespace quarnell::testing
