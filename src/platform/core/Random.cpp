/*
 * Steps a 64-bit state and scrambles it into 32-bit outputs, from which the ranged integers and
 * floats are derived.
 */
#include "platform/core/Random.h"

#include <utility>

namespace tolm {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  Next();
}

uint32_t Random::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t Random::Int(int32_t lo, int32_t hi) {
  if (hi < lo) std::swap(lo, hi);
  // 64-bit arithmetic lets the full int32_t range give 2^32 without overflow.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  if (span > 0xFFFFFFFFull) return static_cast<int32_t>(lo + static_cast<int64_t>(Next()));
  // Rejection keeps every value equally likely.
  const uint64_t full = uint64_t(1) << 32;
  // For a span of 10, limit is 4294967290, so the six highest outputs are redrawn.
  const uint64_t limit = full - full % span;
  uint64_t r;
  do r = Next(); while (r >= limit);
  return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

float Random::Float(float lo, float hi) {
  // The top 24 bits fit a float exactly, keeping unit below 1.
  float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
  return lo + (hi - lo) * unit;
}

}  // namespace tolm
