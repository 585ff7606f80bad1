#pragma once
// The game for the whole-game benchmarks: the program's game session (settings, store, tamper
// check, local leaderboard) on a fresh save in a temporary folder, the headless platform with
// silent audio unless asked (every play is recorded either way), and the play scene loaded.
// Header-only: each bench/*.cpp is a program of its own.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "state/GameVar.h"

namespace tolm::bench {

class PlaySession {
 public:
  explicit PlaySession(uint64_t seed = 1, AudioOutput audio = AudioOutput::Silent) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolm-game-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                      : std::filesystem::temp_directory_path();
    GameVar = GameVarRecord{};
    ok_ = session_.Open(folder_.string(), BuildSettings::SourceFolder(), seed);
    HeadlessOptions options;
    options.seed = seed;
    options.data_dir = folder_;
    options.audio = audio;
    platform_ = std::make_unique<HeadlessPlatform>(options);
    if (!ok_) return;
    session_.Install(platform_->scene());
    GameVar.nara = "English";
    GameVar.Load();
    platform_->scene().LoadScene(kLifeScene);
    platform_->Frames(2);
  }
  ~PlaySession() {
    platform_.reset();
    GameVar = GameVarRecord{};
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // False when the build's settings could not be read (the game cannot start).
  bool ok() const { return ok_; }
  const std::string& error() const { return session_.error(); }
  HeadlessPlatform& platform() { return *platform_; }
  Scene& scene() { return platform_->scene(); }

 private:
  std::filesystem::path folder_;
  GameSession session_;
  bool ok_ = false;
  std::unique_ptr<HeadlessPlatform> platform_;
};

// Resident memory of this process in MB (VmRSS of /proc/self/status), 0 when unreadable.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
  return 0;
}

}  // namespace tolm::bench
