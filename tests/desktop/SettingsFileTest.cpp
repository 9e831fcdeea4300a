/*
 * Reads and writes one section of an INI file through SettingsFile, in a temporary folder, with
 * obstacles put in its way: damaged lines, a held lock, a folder or a pipe where a file belongs, a
 * symbolic link. Most tests set up the obstacle, call Write and then expect Read to give the texts
 * back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include "desktop/SettingsFile.h"
#include "tests/support/Processes.h"

namespace quarnell {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() { QDir(dir.path()).mkdir("Game"); }
  SettingTexts Read() { return store.ReadSection("Game", "Settings"); }
  void Write() { store.WriteSection("Game", "Settings", texts); }

  // dir must come before file and store, which are built from its path.
  QTemporaryDir dir;
  const QString file = dir.filePath("Game/Game.ini");
  SettingsFile store{dir.path()};
  // The key has a space, and the value has what an INI file could misread unless it is escaped: a
  // leading space, a comma, quotes, a backslash, a line break and a letter outside ASCII.
  const SettingTexts texts = {{"Two Words", " a, \"b\" = \\ü;\n@"}, {"Sound", "False"}};
};

TEST_F(SettingsFileTest, KeepsOtherKeysPassesOverDamageAndLeavesNothingBehind) {
  WriteFile(file, "[Settings]\nSound=True\n\xff\x01 garbage\nLater=1\n[Other]\nKey=kept\n");
  EXPECT_EQ(Read(), (SettingTexts{{"Later", "1"}, {"Sound", "True"}}));
  Write();
  // Writing merges: Sound is replaced, while Later, which is not among the texts, survives.
  SettingTexts expected = texts;
  expected.emplace("Later", "1");
  EXPECT_EQ(Read(), expected);
  EXPECT_EQ(store.ReadSection("Game", "Other"), (SettingTexts{{"Key", "kept"}}));
  // Hidden files are listed too, so a leftover lock or temporary file would show up.
  EXPECT_EQ(QDir(dir.filePath("Game")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"Game.ini"});
}

// Neither lock is ever given up, so a store that waited for it would not write.
TEST_F(SettingsFileTest, WritesPastALockThatIsHeld) {
  QLockFile lock(file + ".lock");
  ASSERT_TRUE(lock.tryLock());
  Write();
  EXPECT_EQ(Read(), texts);
  // The lock belongs to another holder, so the store must not remove it.
  EXPECT_TRUE(QFile::exists(file + ".lock"));
}

TEST_F(SettingsFileTest, WritesPastAFolderInTheLocksPlace) {
  ASSERT_TRUE(QDir().mkdir(file + ".lock"));
  Write();
  EXPECT_EQ(Read(), texts);
}

TEST_F(SettingsFileTest, APipeInTheFilesPlaceIsNotOpenedButReplaced) {
  ASSERT_EQ(mkfifo(qPrintable(file), 0600), 0);
  // A plain open for reading would block here until somebody wrote to the pipe.
  EXPECT_TRUE(Read().empty());
  Write();
  EXPECT_EQ(Read(), texts);
}

TEST_F(SettingsFileTest, ALinkToAFileElsewhereStaysALink) {
  const QString elsewhere = dir.filePath("dotfile");
  WriteFile(elsewhere, "[Settings]\nSound=True\n");
  ASSERT_TRUE(QFile::link(elsewhere, file));
  Write();
  // Renaming a new file over the link would turn it into a regular file and leave the linked one
  // with its old text.
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_TRUE(ReadFile(elsewhere).contains("Sound=False"));
}

}  // namespace
}  // namespace quarnell
