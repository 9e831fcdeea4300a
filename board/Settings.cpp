/*
 * Reads the player's settings from the store into the board and writes them back as text. Each
 * value is parsed strictly, and text that does not parse falls back to a default, so a damaged
 * entry does not stop the load. LoadSettings also loads the background picture and sets the two
 * sound buttons.
 */
#include "board/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace quarnell {

namespace {

// Loading and saving share these keys; changing one makes values stored under the old key unread.
constexpr const char* kColourKey = "Background Colour";
constexpr const char* kImageKey = "Background Image";
constexpr const char* kIsImageKey = "Background";
constexpr const char* kStretchKey = "Image Stretch";
constexpr const char* kSoundKey = "Sound";

const char* FlagText(bool on) { return on ? "True" : "False"; }

// A whole number in the signed 32-bit range, nothing before or after it.
std::optional<std::int32_t> ParseColour(const std::string& text) {
  std::int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 but ends early and
  // is refused. Empty text and 3000000000 are refused through the error code.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

bool EqualsIgnoringCase(const std::string& text, const std::string& word) {
  // The lengths are compared first, since std::equal would otherwise read past a shorter word.
  return text.size() == word.size() &&
         std::equal(text.begin(), text.end(), word.begin(), [](char a, char c) {
           // tolower is undefined for negative values, which a plain char may hold.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(c));
         });
}

// "True" or "False" in any letter case.
std::optional<bool> ParseFlag(const std::string& text) {
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

}  // namespace

void LoadSettings(Board& board) {
  // A missing key reads as the empty text, which is neither a colour nor a flag.
  SettingTexts texts = board.Store.ReadSection(kAppName, kSettingsSection);
  board.BackColour = ParseColour(texts[kColourKey]).value_or(kBoardGreen);
  board.BackImagePath = texts[kImageKey];
  board.BackIsImage = ParseFlag(texts[kIsImageKey]).value_or(false);
  board.BackStretch = ParseFlag(texts[kStretchKey]).value_or(false);
  // Sound is on unless turned off, while both picture flags default to off.
  board.SoundOn = ParseFlag(texts[kSoundKey]).value_or(true);

  // Needs BackImagePath and BackIsImage set above; with a plain colour no file is read.
  if (board.BackIsImage) board.Window.picSkin() = board.Loader.LoadPicture(board.BackImagePath);
  // Only the button that would change the present state is enabled.
  board.Window.SetSoundButtonEnabled(!board.SoundOn);
  board.Window.SetNoSoundButtonEnabled(board.SoundOn);
}

// Writes the colour in decimal and the flags as True or False, the forms that LoadSettings parses.
void SaveSettings(Board& board) {
  board.Store.WriteSection(kAppName, kSettingsSection,
                           {{kColourKey, std::to_string(board.BackColour)},
                            {kImageKey, board.BackImagePath},
                            {kIsImageKey, FlagText(board.BackIsImage)},
                            {kStretchKey, FlagText(board.BackStretch)},
                            {kSoundKey, FlagText(board.SoundOn)}});
}

}  // namespace quarnell
