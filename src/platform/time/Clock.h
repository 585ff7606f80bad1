#pragma once
// Frame time, sampled once per frame. Game code never reads the wall clock.
#include <cstdint>

namespace tolm {

class Clock {
 public:
  // Starts a frame that lasted `unscaled_dt` seconds of real (or fixed headless) time.
  void BeginFrame(float unscaled_dt);

  float time() const { return static_cast<float>(time_); }  // scaled game time
  double timeAsDouble() const { return time_; }
  float deltaTime() const { return delta_; }              // scaled; 0 while the time scale is 0
  float smoothDeltaTime() const { return smooth_delta_; }  // scaled, smoothed over recent frames
  float unscaledTime() const { return static_cast<float>(unscaled_time_); }
  float unscaledDeltaTime() const { return unscaled_delta_; }
  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  int64_t frameCount() const { return frame_; }

 private:
  double time_ = 0, unscaled_time_ = 0;
  float delta_ = 0, smooth_delta_ = 0, unscaled_delta_ = 0, time_scale_ = 1;
  float smooth_unscaled_ = 0;
  int64_t frame_ = 0;
};

}  // namespace tolm
