#include "play/HarpoonKinds.h"

namespace tolm {

namespace {

using F = HarpoonFlight;

// Index k - 1 is kind k. Lobs get faster and higher with the kind; the last kinds pierce and spin.
constexpr HarpoonKind kKinds[kHarpoonKinds] = {
    {F::Arc, 520, 60, true, 14},     // 1 bean
    {F::Arc, 640, 40, false, 14},    // 2 needle
    {F::Arc, 560, 90, true, 18},     // 3 stone
    {F::Arc, 600, 120, true, 22},    // 4 big stone
    {F::Straight, 0, 0, false, 22},  // 5 harpoon
    {F::Straight, 0, 0, false, 24},  // 6 harpoon with cord
    {F::Straight, 0, 0, false, 26},  // 7 double harpoon
    {F::Arc, 900, 70, false, 24},    // 8 poison arrow
    {F::Straight, 0, 0, false, 30},  // 9 whale harpoon
    {F::Straight, 0, 0, true, 30},   // 10 throwing-star harpoon
    {F::Through, 0, 0, false, 30},   // 11 spear
    {F::Through, 0, 0, false, 32},   // 12 poisoned spear
    {F::Arc, 1000, 160, true, 34},   // 13 black-butterfly harpoon
    {F::Through, 0, 0, false, 36},   // 14 torpedo sword
    {F::Through, 0, 0, true, 38},    // 15 spinning sword
    {F::Through, 0, 0, false, 40},   // 16 trident
    {F::Arc, 1100, 200, true, 42},   // 17 lightning hammer
    {F::Through, 0, 0, false, 44},   // 18 monster's great trident
    {F::Through, 0, 0, true, 46},    // 19 iron mace
    {F::Arc, 1200, 220, true, 48},   // 20 anchor harpoon
    {F::Through, 0, 0, true, 52},    // 21 the gold trident
};

}  // namespace

const HarpoonKind& GetHarpoonKind(uint64_t kind) {
  if (kind < 1) kind = 1;
  if (kind > kHarpoonKinds) kind = kHarpoonKinds;
  return kKinds[kind - 1];
}

std::string HarpoonTemplatePath(uint64_t kind) {
  return "Prefabs/quarvel/jaksal/jaksal_" + std::to_string(kind);
}

}  // namespace tolm
