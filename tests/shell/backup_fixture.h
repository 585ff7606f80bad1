#pragma once
// What the save tests share: a wall clock and a clipboard the test holds, the rows of a store
// file, and a game session on a data folder the test keeps, so that a store can be damaged
// between two runs.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/app/Clipboard.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/render/Text.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "platform/store/WallClock.h"
#include "scenes/GameScenes.h"
#include "state/GameVar.h"
#include "state/save_code_rows.h"

namespace tolm::test {

class TestWallClock : public WallClock {
 public:
  TestWallClock() { InstallWallClock(this); }
  ~TestWallClock() override { InstallWallClock(nullptr); }
  int64_t Now() const override { return now; }
  int64_t now = 1'700'000'000;
};

class TestClipboard : public Clipboard {
 public:
  TestClipboard() { InstallClipboard(this); }
  ~TestClipboard() override { InstallClipboard(nullptr); }
  std::string Text() const override { return text; }
  bool AnswersLater() const override { return later; }
  bool SetText(std::string_view t) override {
    if (!works) return false;
    text = std::string(t);
    return true;
  }
  std::string text;
  bool works = true;
  bool later = false;  // as a browser's: the text comes by itself, after Text() gave nothing
};

// The program from start to quit on `folder`, as the app runs it: the store and its tamper check,
// the save loaded, the play scene.
class Session {
 public:
  Session(const std::string& folder, std::string language = "English") {
    BuildSettingsLoad loaded = BuildSettings::Load(BuildSettings::SourceFolder());
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    settings_ = loaded.settings;
    GameVar = GameVarRecord{};
    pref_ = std::make_unique<PrefStore>(PrefStore::FileIn(folder));
    tamper_ = std::make_unique<TamperStore>(*pref_, settings_.tamper, 1);
    GameVarRecord::AttachStore(tamper_.get());
    HeadlessOptions options;
    options.language = language;
    options.data_dir = folder;
    options.audio = AudioOutput::Silent;
    platform_ = std::make_unique<HeadlessPlatform>(options);
    scene().services().settings = &settings_;
    GameVar.nara = language;
    GameVar.Load();
    RegisterGameScenes(scene());
    scene().LoadScene("LifeScene");
    platform_->Frames(1);
  }
  ~Session() {
    scene().NotifyQuit();
    platform_.reset();
    GameVarRecord::AttachStore(nullptr);
    tamper_.reset();
    pref_.reset();
    GameVar = GameVarRecord{};
  }
  Scene& scene() { return platform_->scene(); }
  HeadlessPlatform& platform() { return *platform_; }
  PrefStore& store() { return *pref_; }
  TamperStore& tamper() { return *tamper_; }
  // The text of the play scene's message popup while it shows, else "".
  std::string Message() {
    GameObject* pop = scene().Find("Screens/MomentMessagePop/txt");
    Text* text = pop ? pop->GetComponent<Text>() : nullptr;
    return text ? text->text : "";
  }

 private:
  BuildSettings settings_;
  std::unique_ptr<PrefStore> pref_;
  std::unique_ptr<TamperStore> tamper_;
  std::unique_ptr<HeadlessPlatform> platform_;
};

}  // namespace tolm::test
