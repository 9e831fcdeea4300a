/*
 * Checks how the board's five settings are read from and written to a text store, including
 * defaults, unreadable texts and the background picture. The tests put texts into one section, run
 * LoadSettings or SaveSettings, and look at the board's fields, the window's buttons and picture,
 * and the texts left behind. Many start from values opposite to the expected ones, so that a step
 * which does nothing cannot pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Settings.h"
#include "tests/support/TestBoard.h"

namespace quarnell {
namespace {

class SettingsTest : public ::testing::Test, public testing::TestBoard {
 protected:
  void Store(const std::string& key, const std::string& text) { values[key] = text; }
  // Uses at() and not [], so asking for a key that was not saved does not quietly add an empty
  // text.
  std::string Stored(const std::string& key) const { return values.at(key); }

  // A reference into the store, so the texts a test puts in and those SaveSettings writes are the
  // same ones. The base class that owns the store is constructed before this member.
  SettingTexts& values = store.sections["Quarnell Tiles/Settings"];
};

TEST_F(SettingsTest, FirstRunTakesEveryDefaultAndClosingWritesThem) {
  board.SoundOn = false;  // whatever was set before, the defaults win
  LoadSettings(board);
  EXPECT_EQ(board.BackColour, 32768);
  EXPECT_EQ(board.BackImagePath, "");
  EXPECT_FALSE(board.BackIsImage);
  EXPECT_FALSE(board.BackStretch);
  EXPECT_TRUE(board.SoundOn);
  // The buttons show what can still be chosen: with the sound on, only the one that turns it off
  // is enabled.
  EXPECT_FALSE(window.soundButtonEnabled);
  EXPECT_TRUE(window.noSoundButtonEnabled);
  EXPECT_TRUE(loader.paths.empty());
  EXPECT_EQ(window.skin, nullptr);

  SaveSettings(board);
  // Exactly the five keys checked below, so a save may not add others to the section.
  EXPECT_EQ(values.size(), 5u);
  EXPECT_EQ(Stored("Background Colour"), "32768");
  EXPECT_EQ(Stored("Background Image"), "");
  EXPECT_EQ(Stored("Background"), "False");
  EXPECT_EQ(Stored("Image Stretch"), "False");
  EXPECT_EQ(Stored("Sound"), "True");
}

TEST_F(SettingsTest, StoredSoundOffEnablesTheSoundOnButton) {
  board.SoundOn = true;
  window.soundButtonEnabled = false;
  window.noSoundButtonEnabled = true;
  Store("Sound", "False");
  LoadSettings(board);
  EXPECT_FALSE(board.SoundOn);
  EXPECT_TRUE(window.soundButtonEnabled);
  EXPECT_FALSE(window.noSoundButtonEnabled);
}

TEST_F(SettingsTest, ColourTexts) {
  struct Case {
    std::string text;
    std::int32_t expected;
  };
  // The whole text must be a number, with an optional minus sign. Leading zeros are accepted, but
  // a plus sign, spaces and fractions are not. The lowest value is written as -2147483647 - 1
  // because 2147483648 does not fit a 32-bit int.
  const Case cases[] = {
      {"255", 255},
      {"0", 0},
      {"-1", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0012", 12},
      // Not a whole number in the signed 32-bit range: the default.
      {"", 32768},
      {"green", 32768},
      {"12abc", 32768},
      {"12.5", 32768},
      {"1e3", 32768},
      {" 12", 32768},
      {"12 ", 32768},
      {"+12", 32768},
      {"-", 32768},
      {"0x10", 32768},
      {"2147483648", 32768},
      {"-2147483649", 32768},
      {"99999999999999999999", 32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    Store("Background Colour", c.text);
    // Neither the default nor an expected value, so a rejected text must actively set 32768 and
    // not just leave the field alone.
    board.BackColour = 7;
    LoadSettings(board);
    EXPECT_EQ(board.BackColour, c.expected);
  }
}

TEST_F(SettingsTest, FlagTextsOfEachKey) {
  struct Key {
    std::string name;
    // A pointer to member lets one loop run the same texts against three different fields.
    bool Board::*field;
    bool defaultValue;
  };
  const Key keys[] = {
      {"Background", &Board::BackIsImage, false},
      {"Image Stretch", &Board::BackStretch, false},
      {"Sound", &Board::SoundOn, true},
  };
  struct Case {
    std::string text;
    int expected;  // 1 true, 0 false, -1 the key's default
  };
  // Upper and lower case do not matter, but the word must be complete and without spaces, and
  // digits are no substitute.
  const Case cases[] = {
      {"True", 1},   {"False", 0},   {"true", 1},    {"FALSE", 0}, {"tRuE", 1},
      {"", -1},      {"1", -1},      {"0", -1},      {"yes", -1},  {"Tru", -1},
      {"True ", -1}, {" False", -1}, {"Truest", -1},
  };
  for (const Key& key : keys) {
    for (const Case& c : cases) {
      SCOPED_TRACE(key.name + " = \"" + c.text + "\"");
      // Removes the text of the previous key, so that only the key under test is stored.
      values.clear();
      Store(key.name, c.text);
      // Starts at the opposite of the default, so an unrecognised text has to set the field.
      board.*key.field = !key.defaultValue;
      LoadSettings(board);
      // For "yes" this gives true under "Sound" and false under the other two keys.
      const bool expected = c.expected < 0 ? key.defaultValue : c.expected == 1;
      EXPECT_EQ(board.*key.field, expected);
    }
  }
}

TEST_F(SettingsTest, PictureIsLoadedOnlyWhenTheBackgroundIsThePicture) {
  const Picture picture = std::make_shared<Surface>(5, 3);
  loader.pictures["/pictures/sky.bmp"] = picture;
  Store("Background Image", "/pictures/sky.bmp");

  Store("Background", "False");
  LoadSettings(board);
  // The path is kept although the picture is not in use, so switching the background back later
  // can still find it.
  EXPECT_EQ(board.BackImagePath, "/pictures/sky.bmp");
  EXPECT_TRUE(loader.paths.empty());
  EXPECT_EQ(window.skin, nullptr);

  Store("Background", "True");
  LoadSettings(board);
  // The loader logs each request and the log is not cleared between the two loads, so one entry
  // means that only the second load asked.
  ASSERT_EQ(loader.paths.size(), 1u);
  EXPECT_EQ(loader.paths[0], "/pictures/sky.bmp");
  EXPECT_EQ(window.skin, picture);
}

TEST_F(SettingsTest, PictureThatCannotBeLoadedLeavesNoPictureAndKeepsTheValues) {
  window.skin = std::make_shared<Surface>(4, 4);  // a picture from before must not stay
  Store("Background", "True");
  // The loader has no picture under this path, which makes the load fail.
  Store("Background Image", "/gone/away.jpg");
  Store("Sound", "False");
  LoadSettings(board);
  EXPECT_EQ(window.skin, nullptr);
  EXPECT_TRUE(board.BackIsImage);
  EXPECT_EQ(board.BackImagePath, "/gone/away.jpg");
  // Start-up goes on: the later steps still ran.
  EXPECT_FALSE(board.SoundOn);
  EXPECT_TRUE(window.soundButtonEnabled);
}

TEST_F(SettingsTest, EveryValueSurvivesSaveAndLoad) {
  struct Values {
    std::int32_t colour;
    std::string path;
    bool isImage, stretch, sound;
  };
  // The cases cover both ends of the colour range and paths with separators, quotes, backslashes,
  // a non-ASCII letter and outer spaces, which the store must return unchanged.
  const Values cases[] = {
      {RGB(12, 34, 56), "/home/ann/Pictures/sea, sky & sand.jpg", true, true, false},
      {-2147483647 - 1, "C:\\Bilder\\Grün = \"x\".bmp", false, true, true},
      {2147483647, "", true, false, false},
      {0, "  leading and trailing  ", false, false, true},
  };
  for (const Values& v : cases) {
    SCOPED_TRACE(v.path);
    board.BackColour = v.colour;
    board.BackImagePath = v.path;
    board.BackIsImage = v.isImage;
    board.BackStretch = v.stretch;
    board.SoundOn = v.sound;
    SaveSettings(board);

    testing::FakeWindow nextWindow;
    // A new board with its own window that shares only the machine, so the values can reach it
    // only through the store.
    Board next(nextWindow, machine);
    LoadSettings(next);
    EXPECT_EQ(next.BackColour, v.colour);
    EXPECT_EQ(next.BackImagePath, v.path);
    EXPECT_EQ(next.BackIsImage, v.isImage);
    EXPECT_EQ(next.BackStretch, v.stretch);
    EXPECT_EQ(next.SoundOn, v.sound);
  }
}

// Written one by one, a kill in between would leave a new path with old flags.
TEST_F(SettingsTest, AreReadInOneGoAndWrittenInOneGo) {
  LoadSettings(board);
  SaveSettings(board);
  // Still one after the save as well, so saving must not read the store first.
  EXPECT_EQ(store.reads, 1);
  EXPECT_EQ(store.writes, 1);
}

TEST_F(SettingsTest, ValuesAreOverwrittenOnEverySave) {
  Store("Background Colour", "1");
  Store("Background Image", "/old.bmp");
  Store("Background", "True");
  Store("Image Stretch", "True");
  Store("Sound", "False");
  board.BackColour = 2;
  board.SoundOn = true;
  // Only colour and sound were set on the board. The other three texts must be replaced by the
  // values of a fresh board, with nothing kept from the store.
  SaveSettings(board);
  EXPECT_EQ(Stored("Background Colour"), "2");
  EXPECT_EQ(Stored("Background Image"), "");
  EXPECT_EQ(Stored("Background"), "False");
  EXPECT_EQ(Stored("Image Stretch"), "False");
  EXPECT_EQ(Stored("Sound"), "True");
}

}  // namespace
}  // namespace quarnell
