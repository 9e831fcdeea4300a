#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/model/Board.h"

namespace quarnell::testing {

// A window whose controls are plain fields, for driving the engine without a
// display. picBoard's drawing area is the size of its surface.
class FakeWindow : public BoardWindow {
 public:
  explicit FakeWindow(int boardWidth = 582, int boardHeight = 377)
      : board_(boardWidth, boardHeight, 32768) {}

  Surface& picBoard() override { return board_; }
  // The drawing area follows the surface, so after ResizeBoard the engine sees the new size at its
  // next question.
  double BoardScaleWidth() const override { return board_.Width(); }
  double BoardScaleHeight() const override { return board_.Height(); }
  Surface& TileSet() override { return tileSet; }
  Surface& picMask() override { return mask; }
  Surface& picPaint() override { return paint; }
  Surface& picSkin() override { return skin; }
  std::int32_t ButtonFaceColour() const override { return buttonFace; }
  void SetTilesCaption(const std::string& text) override { tilesCaption = text; }
  void SetMatchCaption(const std::string& text) override { matchCaption = text; }
  bool EasyChecked() const override { return easy; }
  std::string PatternText() const override { return pattern; }
  void SetTimerEnabled(bool on) override { timerOn = on; }
  void SetFormEnabled(bool on) override {
    formEnabled = on;
    // Counts calls, not changes of state: enabling a form that is already enabled adds one too. It
    // shows that the form was disabled for a while even if it is enabled again at the end.
    ++formEnableChanges;
  }
  void SetSoundButtonEnabled(bool on) override { soundButtonEnabled = on; }
  void SetNoSoundButtonEnabled(bool on) override { noSoundButtonEnabled = on; }
  // Only counted; a subclass can override this to look at the window at that moment.
  void LoadForm() override { ++loads; }
  void ShowForm() override { ++shows; }

  void ResizeBoard(int w, int h) { board_.Resize(w, h, 32768); }

  Surface tileSet, mask, paint, skin;
  std::int32_t buttonFace = 0xC0C0C0;  // light grey (192, 192, 192)
  std::string tilesCaption, matchCaption;
  bool easy = true;
  std::string pattern = "Default";
  bool timerOn = false;
  bool formEnabled = true;
  int formEnableChanges = 0;
  bool soundButtonEnabled = true, noSoundButtonEnabled = true;
  int loads = 0, shows = 0;

 private:
  Surface board_;
};

// A settings store in memory; writes can be made to fail.
class FakeStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& defaultText) override {
    // App, section and key are joined with slashes, and a test that fills or inspects values
    // directly has to use the same form, such as "App/Section/Key".
    auto it = values.find(app + "/" + section + "/" + key);
    return it == values.end() ? defaultText : it->second;
  }
  bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& text) override {
    // A failed write leaves the old value in place. failWrites stops all writes; failKeys goes by
    // the key alone, whatever the app or section.
    if (failWrites || failKeys.count(key) != 0) return false;
    values[app + "/" + section + "/" + key] = text;
    return true;
  }
  std::map<std::string, std::string> values;
  bool failWrites = false;
  std::set<std::string> failKeys;  // keys whose writes fail
};

// A picture loader over pictures in memory, keyed by path; it remembers the
// paths it was asked for.
class FakeLoader : public PictureLoader {
 public:
  bool LoadPicture(const std::string& path, Surface& into) override {
    // Noted before the lookup, so paths also holds the requests that failed, in order and with
    // repeats.
    paths.push_back(path);
    auto it = pictures.find(path);
    if (it == pictures.end()) {
      // On failure the target is emptied, so a caller cannot go on with the picture it held
      // before.
      into.Resize(0, 0);
      return false;
    }
    // Copied, so the same path can be loaded again.
    into = it->second;
    return true;
  }
  std::map<std::string, Surface> pictures;
  std::vector<std::string> paths;
};

// A fixed clock.
class FakeClock : public Clock {
 public:
  double Timer() const override { return timer; }
  std::int32_t TimeOfDay() const override { return timeOfDay; }
  // The two readings are separate fields. A test that moves the clock has to set both if they are
  // to agree; by default both stand at noon, with a quarter of a second more on the fine one.
  double timer = 43200.25;
  std::int32_t timeOfDay = 43200;
};

}  // namespace quarnell::testing
