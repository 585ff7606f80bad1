/*
 * Runs the game on a headless platform over a real save file and plays it through frames and taps.
 * Open builds from the bottom up: stores, platform, services, saved state, then the scene. The
 * destructor and Restart take the layers down in reverse, since the upper ones refer to the lower.
 * Restart keeps data_dir_, so the reopened game finds what was saved. GameVar and the attached
 * store are global, so only one harness can be in use at a time.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalLeaderboard.h"
#include "scenes/GameScenes.h"
#include "state/GameVar.h"

namespace tolm::test {

namespace {
// The game services of the running harness: a fresh local provider (signed out) at every start.

std::filesystem::path FreshFolder() {
  // mkdtemp creates the folder and writes the unique ending over the six X, so the string must be
  // writable and afterwards holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolmking-game-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
  return pattern;
}
}  // namespace

GameHarness::GameHarness(GameOptions options) : options_(std::move(options)) {
  BuildSettingsLoad loaded = BuildSettings::Load(BuildSettings::SourceFolder());
  EXPECT_TRUE(loaded.ok()) << loaded.error;
  settings_ = loaded.settings;
  data_dir_ = FreshFolder();
  owns_dir_ = true;
  Open();
}

GameHarness::~GameHarness() {
  platform_.reset();
  game_services_.reset();
  board_.reset();
  // Detached before tamper_ is destroyed, or the global record would keep a dangling pointer.
  GameVarRecord::AttachStore(nullptr);
  tamper_.reset();
  pref_.reset();
  GameVar = GameVarRecord{};
  if (owns_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

void GameHarness::Open() {
  GameVar = GameVarRecord{};
  pref_ = std::make_unique<PrefStore>(PrefStore::FileIn(data_dir_.string()));
  tamper_ = std::make_unique<TamperStore>(*pref_, settings_.tamper, options_.seed);
  GameVarRecord::AttachStore(tamper_.get());
  HeadlessOptions headless;
  headless.seed = options_.seed;
  headless.language = options_.language;
  headless.data_dir = data_dir_;
  platform_ = std::make_unique<HeadlessPlatform>(headless);
  // Points into this harness, so settings_ must outlive the platform.
  scene().services().settings = &settings_;
  board_ = std::make_unique<LocalLeaderboard>(*pref_);
  game_services_ = std::make_unique<LocalGameServices>(board_.get());
  scene().services().game_services = game_services_.get();
  GameVar.nara = app().SystemLanguage();
  // Needs the attached store, and must come before LoadScene so that the scene starts from the
  // saved state.
  if (options_.load_save) GameVar.Load();
  RegisterGameScenes(scene());
  scene().LoadScene(options_.scene);
}

void GameHarness::Restart() {
  // Comes first, while the store is still attached, so quit handlers can still save.
  scene().NotifyQuit();
  platform_.reset();
  game_services_.reset();
  board_.reset();
  GameVarRecord::AttachStore(nullptr);
  tamper_.reset();
  pref_.reset();
  Open();
}

void GameHarness::TapScreen(Vec2 screen) {
  scene().input().PointerDown(screen);
  // A frame between down and up lets the scene see both, so a tap takes two frames.
  Frames(1);
  scene().input().PointerUp(screen);
  Frames(1);
}

void GameHarness::TapWorld(Vec2 world) {
  Camera* camera = FindCamera(scene(), Layer::World);
  ASSERT_NE(camera, nullptr);
  TapScreen(camera->WorldToScreen(world, scene().input().screenSize()));
}

void GameHarness::TapObject(std::string_view path) {
  GameObject* object = scene().Find(path);
  ASSERT_NE(object, nullptr) << "no shown object " << path;
  // Uses the camera of the object's own layer, so HUD and world objects are both hit where they
  // show.
  Camera* camera = FindCamera(scene(), object->layer());
  ASSERT_NE(camera, nullptr);
  Vec3 p = object->transform().position();
  TapScreen(camera->WorldToScreen({p.x, p.y}, scene().input().screenSize()));
}

GameObject* GameHarness::Object(std::string_view path) {
  auto slash = path.find('/');
  GameObject* root = nullptr;
  // Splits "HUD/bottom/upgrade" into the root "HUD" and the child path "bottom/upgrade"; without a
  // slash the whole path names a root.
  std::string_view first = path.substr(0, slash);
  scene().ForEachObject([&](GameObject& o) {
    if (!root && !o.parent() && o.name() == first) root = &o;
  });
  if (!root || slash == std::string_view::npos) return root;
  return root->FindChild(path.substr(slash + 1));
}

std::string GameHarness::TextOf(std::string_view path) {
  GameObject* o = Object(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->text : std::string();
}

}  // namespace tolm::test
