#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace quarnell::testing {

// A clock that stands still until a test sets it.
class FakeClock : public Clock {
 public:
  double Timer() const override { return timer; }
  std::int32_t TimeOfDay() const override { return timeOfDay; }
  double timer = 43200.25;
  std::int32_t timeOfDay = 43200;
};

// A settings store in memory, by "<app>/<section>"; it counts how often it is used.
class FakeStore : public SettingsStore {
 public:
  SettingTexts ReadSection(const std::string& app, const std::string& section) override {
    ++reads;
    return sections[app + "/" + section];
  }
  void WriteSection(const std::string& app, const std::string& section,
                    const SettingTexts& texts) override {
    ++writes;
    for (const auto& [key, text] : texts) sections[app + "/" + section][key] = text;
  }
  std::map<std::string, SettingTexts> sections;
  int reads = 0, writes = 0;
};

// A picture loader over pictures in memory; it remembers the paths it was asked for.
class FakeLoader : public PictureLoader {
 public:
  Picture LoadPicture(const std::string& path) override {
    paths.push_back(path);
    return pictures[path];
  }
  std::map<std::string, Picture> pictures;
  std::vector<std::string> paths;
};

class RecordingPlayer : public SoundPlayer {
 public:
  void Play(std::string_view waveImage) override { played.emplace_back(waveImage); }
  std::vector<std::string> played;
};

struct FakeMachine {
  FakeClock clock;
  FakeStore store;
  FakeLoader loader;
  RecordingPlayer player;
  Machine machine{clock, store, loader, player, [] {}};
};

}  // namespace quarnell::testing
