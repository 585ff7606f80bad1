#pragma once
// The game on the headless platform, driven the way a player would: a fresh save in a temporary
// folder, the real SQLite store, the game's scenes, taps at screen points or on objects, time
// passing. Every game test starts from here.
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/BuildSettings.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"

namespace tolm {
class LocalGameServices;
class LocalLeaderboard;
}  // namespace tolm

namespace tolm::test {

struct GameOptions {
  uint64_t seed = 1;
  std::string language = "English";
  // The scene to start in; the play scene by default (the intro is tested on its own).
  std::string scene = "LifeScene";
  bool load_save = true;  // GameVar.Load() before the scene, as the intro does
};

class GameHarness {
 public:
  explicit GameHarness(GameOptions options = {});
  ~GameHarness();

  Scene& scene() { return platform_->scene(); }
  HeadlessApplication& app() { return platform_->app(); }
  HeadlessPlatform& platform() { return *platform_; }
  PrefStore& store() { return *pref_; }
  TamperStore& tamper() { return *tamper_; }
  LocalGameServices& gameServices() { return *game_services_; }
  const BuildSettings& settings() const { return settings_; }

  void Frames(int n) { platform_->Frames(n); }
  void Seconds(float s) { platform_->Seconds(s); }

  // A finger down at a screen point (pixels, origin lower-left) for one frame, then up.
  void TapScreen(Vec2 screen);
  // A tap where a world point shows on screen (through the world camera).
  void TapWorld(Vec2 world);
  // A tap on the centre of a shown object, found by path ("HUD/bottom/upgrade"); fails the test
  // when there is no such shown object.
  void TapObject(std::string_view path);
  // The object at a path, shown or not (nullptr when absent).
  GameObject* Object(std::string_view path);
  // The text of the Text component on the object at a path ("" when absent).
  std::string TextOf(std::string_view path);

  // Restarts the process as far as the game can tell: the scene ends with a quit notification,
  // the state record goes back to its defaults, and the same data folder is opened again.
  void Restart();

 private:
  void Open();
  GameOptions options_;
  BuildSettings settings_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<PrefStore> pref_;
  std::unique_ptr<TamperStore> tamper_;
  std::unique_ptr<LocalLeaderboard> board_;
  std::unique_ptr<LocalGameServices> game_services_;
  std::filesystem::path data_dir_;
  bool owns_dir_ = false;
};

}  // namespace tolm::test
