#include "platform/time/Clock.h"

namespace tolm {

void Clock::BeginFrame(float unscaled_dt) {
  if (unscaled_dt < 0) unscaled_dt = 0;
  ++frame_;
  unscaled_delta_ = unscaled_dt;
  unscaled_time_ += unscaled_dt;
  // Smoothing follows the real frame length so that a fixed frame time stays exact.
  smooth_unscaled_ = frame_ == 1 ? unscaled_dt : smooth_unscaled_ + (unscaled_dt - smooth_unscaled_) * 0.2f;
  delta_ = unscaled_dt * time_scale_;
  smooth_delta_ = smooth_unscaled_ * time_scale_;
  time_ += static_cast<double>(delta_);
}

}  // namespace tolm
