#pragma once
// The game without a window: a scene driven with a fixed frame time and a seed, a headless
// application, audio through the loopback device (with its record of plays), and a temporary
// data folder that is removed afterwards. Tests, benchmarks and `tolmking --headless` all run on
// it.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/app/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"

namespace tolm {

struct HeadlessOptions {
  uint64_t seed = 1;
  float frame_time = 1.0f / 60.0f;
  std::string language = "English";
  // Empty: a fresh temporary folder that is deleted with the platform.
  std::filesystem::path data_dir;
  // Empty: DefaultArtDir(), the game's own art.
  std::filesystem::path art_dir;
  // Loopback: the real mixer renders each frame's samples; Silent skips the mixing (long runs).
  AudioOutput audio = AudioOutput::Loopback;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});
  ~HeadlessPlatform();

  Scene& scene() { return *scene_; }
  HeadlessApplication& app() { return app_; }
  const ArtLibrary& art() const { return art_; }
  const std::filesystem::path& dataDir() const { return data_dir_; }
  float frameTime() const { return options_.frame_time; }
  // The audio service of the scene (Services::audio) and its record of every play.
  AudioDevice& audio() { return *audio_; }
  const std::vector<PlayedSound>& playedSounds() const { return audio_->played(); }

  // Runs n frames of the fixed frame time.
  void Frames(int n);
  // Runs as many frames as cover `seconds` of unscaled time.
  void Seconds(float seconds);

 private:
  HeadlessOptions options_;
  HeadlessApplication app_;
  std::filesystem::path data_dir_;
  bool owns_data_dir_ = false;
  ArtLibrary art_;
  std::unique_ptr<AudioDevice> audio_;  // before the scene: its sources go first
  std::unique_ptr<Scene> scene_;
};

}  // namespace tolm
