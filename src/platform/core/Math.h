#pragma once
// Small value types shared by every layer: vectors in scene units and 8-bit-per-channel colours.
#include <cmath>
#include <cstdint>

namespace tolm {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 xy() const { return {x, y}; }
};

// Distance between two points, the way movement code measures "closer than".
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Moves `from` towards `to` by at most `max_step`, never overshooting.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  Vec3 d = to - from;
  float len = d.Length();
  if (len <= max_step || len == 0.0f) return to;
  return from + d * (max_step / len);
}

// RGBA, 8 bits per channel, as the game writes its tints: Color{229, 231, 112, 255}.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace tolm
