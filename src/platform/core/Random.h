#pragma once
// The scene's one seeded generator (PCG32). Its output is the same with every standard library,
// so a seeded run replays identically on desktop and web builds.
#include <cstdint>

namespace tolm {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // An integer from `lo` to `hi`, both included ("a random integer from 0 to 999").
  int32_t Int(int32_t lo, int32_t hi);
  // A float between `lo` and `hi`.
  float Float(float lo, float hi);
  uint32_t Next();

 private:
  uint64_t state_ = 0, inc_ = 0;
};

}  // namespace tolm
