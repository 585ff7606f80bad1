/*
 * Builds a scene with its application, art and audio services, then steps it by whole frames of
 * one fixed length.
 */
#include "platform/app/HeadlessPlatform.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/app/AssetPaths.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace tolm {

namespace {
std::filesystem::path MakeTempDir() {
  // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
  // the new folder's name.
  std::string pattern = (std::filesystem::temp_directory_path() / "tolmking-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    LogError("cannot make a temporary data folder under {}", pattern);
    return std::filesystem::temp_directory_path();
  }
  return pattern;
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(std::move(options)),
      app_(options_.language),
      art_(options_.art_dir.empty() ? DefaultArtDir() : options_.art_dir) {
  data_dir_ = options_.data_dir;
  if (data_dir_.empty()) {
    data_dir_ = MakeTempDir();
    owns_data_dir_ = true;
  }
  AudioOptions audio;
  audio.output = options_.audio;
  audio_ = AudioDevice::Open(audio);
  Services services;
  services.app = &app_;
  services.art = &art_;
  services.audio = audio_.get();
  scene_ = std::make_unique<Scene>(services, options_.seed);
  scene_->System<AudioSystem>();
}

HeadlessPlatform::~HeadlessPlatform() {
  // The scene goes first, so its teardown still finds the data folder in place.
  scene_.reset();
  if (owns_data_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

void HeadlessPlatform::Frames(int n) {
  for (int i = 0; i < n; ++i) scene_->Tick(options_.frame_time);
}

void HeadlessPlatform::Seconds(float seconds) {
  // Part of a frame counts as a whole one: at 1/60 s, 0.51 s is 30.6 frames and runs 31. The small
  // subtraction keeps a rounding error just above 30 from adding a frame.
  Frames(static_cast<int>(std::ceil(seconds / options_.frame_time - 1e-4f)));
}

}  // namespace tolm
