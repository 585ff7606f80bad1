#pragma once
// The triangles that draw one sprite, in the sprite's own space: units of the scene, pivot at the
// centre, y up. Simple, 9-slice and tiled pictures are built from quads, then a fill (horizontal,
// vertical, radial) clips them, so every mode can be filled.
#include <vector>

#include "platform/core/Math.h"

namespace tolm {

class Sprite;

struct MeshVertex {
  Vec2 pos;  // sprite space
  Vec2 uv;   // in the art, (0, 0) top-left to (1, 1) bottom-right
};

// Appends the sprite's triangles (three vertices each). `drawn` is its size, `natural` the art's.
void BuildSpriteMesh(const Sprite& sprite, Vec2 drawn, Vec2 natural, std::vector<MeshVertex>& out);

}  // namespace tolm
