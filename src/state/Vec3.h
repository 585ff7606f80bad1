#pragma once
// Three floats for the positions the record publishes; stands in until the engine has its own.

namespace tolm {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace tolm
