#pragma once
// Natural sizes of the art (the width and height written in each SVG under assets/art), for
// colliders and layout that must match the pictures. Read once per name; {0, 0} for art that is
// not there.
// TODO(world): use Sprite::DrawnSize() once the art library lands on the game branch.
#include <string_view>

#include "platform/core/Math.h"

namespace tolm {

Vec2 ArtNaturalSize(std::string_view sprite);

}  // namespace tolm
