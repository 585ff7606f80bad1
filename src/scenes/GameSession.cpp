/*
 * Builds the chain of stores and services behind the saved game and lends it to the scene. Open
 * loads the settings and makes the chain, Install passes raw pointers from it to the scene's
 * services, and RegisterTheGame runs both on one process-wide session. Install dereferences what
 * Open made, so it may run only after Open has returned true.
 */
#include "scenes/GameSession.h"

#include "platform/app/BuildSettings.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TamperStore.h"
#include "scenes/GameScenes.h"
#include "state/GameVar.h"

namespace tolm {

// The order of the members matters: they are destroyed in reverse, so the objects built on pref go
// before it.
struct GameSession::Parts {
  BuildSettings settings;
  std::unique_ptr<PrefStore> pref;
  std::unique_ptr<TamperStore> tamper;
  std::unique_ptr<LocalLeaderboard> board;
  std::unique_ptr<LocalGameServices> services;
};

GameSession::GameSession() = default;

GameSession::~GameSession() {
  // Detaches only this session's own store; one attached later by another session stays.
  if (parts_ && GameVarRecord::AttachedStore() == parts_->tamper.get())
    GameVarRecord::AttachStore(nullptr);
}

bool GameSession::Open(const std::string& data_dir, const std::string& config_dir,
                       uint64_t store_seed) {
  BuildSettingsLoad loaded = BuildSettings::Load(config_dir);
  if (!loaded.ok()) {
    error_ = loaded.error;
    return false;
  }
  auto parts = std::make_unique<Parts>();
  parts->settings = std::move(loaded.settings);
  parts->pref = std::make_unique<PrefStore>(PrefStore::FileIn(data_dir));
  parts->tamper = std::make_unique<TamperStore>(*parts->pref, parts->settings.tamper, store_seed);
  parts->board = std::make_unique<LocalLeaderboard>(*parts->pref);
  parts->services = std::make_unique<LocalGameServices>(parts->board.get());
  // Attached before parts_ is replaced, so on a second Open the record already points at the new
  // store when the old one is destroyed.
  GameVarRecord::AttachStore(parts->tamper.get());
  parts_ = std::move(parts);
  return true;
}

void GameSession::Install(Scene& scene) {
  scene.services().settings = &parts_->settings;
  scene.services().game_services = parts_->services.get();
  RegisterGameScenes(scene);
}

std::string RegisterTheGame(Scene& scene, const LaunchOptions& options) {
  static GameSession session;
  if (!session.Open(options.dataDir.string(), (options.assetsDir / "config").string(),
                    options.seed.value_or(1))) {
    LogError("{}", session.error());
    return {};
  }
  session.Install(scene);
  if (options.scene.empty()) return kIntroScene;
  // Straight into another scene (screenshots, scripted runs): what the intro would have done.
  GameVar.nara = options.language;
  GameVar.Load();
  return options.scene;
}

}  // namespace tolm
