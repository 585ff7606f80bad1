#pragma once
// What the game keeps for the whole process: the settings of the build, the saved game's store
// with its tamper check, and the local leaderboard behind the game services. The program opens
// one session before the first scene and keeps it until the end.
#include <memory>
#include <string>

namespace tolm {

class Scene;
struct LaunchOptions;

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;

  // Loads the settings from `config_dir` and opens the store in `data_dir`. False (with the
  // error in `error()`) when the settings are missing or wrong; the game cannot start then.
  bool Open(const std::string& data_dir, const std::string& config_dir, uint64_t store_seed);
  const std::string& error() const { return error_; }

  // Hands the services to the scene and registers the game's templates and scenes.
  void Install(Scene& scene);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string error_;
};

// The program's scene registration: opens the process-wide session and returns the first scene
// ("IntroScene", or `--scene`), or "" when the game cannot start.
std::string RegisterTheGame(Scene& scene, const LaunchOptions& options);

}  // namespace tolm
