#include "board/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace quarnell {

namespace {

constexpr const char* kColourKey = "Background Colour";
constexpr const char* kImageKey = "Background Image";
constexpr const char* kIsImageKey = "Background";
constexpr const char* kStretchKey = "Image Stretch";
constexpr const char* kSoundKey = "Sound";

constexpr std::int32_t kDefaultColour = 32768;  // green 128

const char* FlagText(bool on) { return on ? "True" : "False"; }

std::string Read(Board& b, const char* key, const std::string& defaultText) {
  if (b.Store == nullptr) return defaultText;
  return b.Store->GetSetting(kAppName, kSettingsSection, key, defaultText);
}

void Write(Board& b, const char* key, const std::string& text) {
  // A value that cannot be written is skipped: the window closes all the same.
  if (b.Store != nullptr) b.Store->SaveSetting(kAppName, kSettingsSection, key, text);
}

// A whole number in the signed 32-bit range, nothing before or after it.
std::optional<std::int32_t> ParseColour(const std::string& text) {
  std::int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || text.empty()) return std::nullopt;
  return value;
}

bool EqualsIgnoringCase(const std::string& text, const std::string& word) {
  return text.size() == word.size() &&
         std::equal(text.begin(), text.end(), word.begin(), [](char a, char c) {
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

bool ReadFlag(Board& b, const char* key, bool defaultValue) {
  return ParseFlag(Read(b, key, FlagText(defaultValue))).value_or(defaultValue);
}

}  // namespace

void LoadSettings(Board& b) {
  b.BackColour =
      ParseColour(Read(b, kColourKey, std::to_string(kDefaultColour))).value_or(kDefaultColour);
  b.BackImagePath = Read(b, kImageKey, "");
  b.BackIsImage = ReadFlag(b, kIsImageKey, false);
  b.BackStretch = ReadFlag(b, kStretchKey, false);
  b.SoundOn = ReadFlag(b, kSoundKey, true);

  if (b.Window == nullptr) return;
  if (b.BackIsImage) {
    Surface& skin = b.Window->picSkin();
    if (b.Loader == nullptr || !b.Loader->LoadPicture(b.BackImagePath, skin)) skin.Resize(0, 0);
  }
  b.Window->SetSoundButtonEnabled(!b.SoundOn);
  b.Window->SetNoSoundButtonEnabled(b.SoundOn);
}

void SaveSettings(Board& b) {
  Write(b, kColourKey, std::to_string(b.BackColour));
  Write(b, kImageKey, b.BackImagePath);
  Write(b, kIsImageKey, FlagText(b.BackIsImage));
  Write(b, kStretchKey, FlagText(b.BackStretch));
  Write(b, kSoundKey, FlagText(b.SoundOn));
}

}  // namespace quarnell
