#pragma once
// The 21 harpoon kinds as data: how each one flies and whether it spins. Early kinds are lobbed
// bits of stuff, middle kinds fly straight, late kinds pierce through and the heavy ones tumble.
#include <cstdint>
#include <string>

namespace tolm {

inline constexpr int kHarpoonKinds = 21;

enum class HarpoonFlight {
  Arc,       // Ball: lobbed along a parabola to the aim point
  Straight,  // Ball_1: straight and fast, stops at the aim point
  Through,   // Ball_2: straight, passes the aim point and flies on
};

struct HarpoonKind {
  HarpoonFlight flight;
  float speed = 0;       // Arc only: horizontal speed in units per second
  float arc_height = 0;  // Arc only: height of the lob above the straight line at mid-flight
  bool spin = false;     // tumbles (JaksalRotate)
  float hit_radius = 0;  // the trigger circle that meets the fish
};

// Kind 1..21; a kind outside that range reads as the nearest one.
const HarpoonKind& GetHarpoonKind(uint64_t kind);

// "Prefabs/quarvel/jaksal/jaksal_" + kind: the template a shot of that kind makes.
std::string HarpoonTemplatePath(uint64_t kind);

}  // namespace tolm
