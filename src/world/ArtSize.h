#pragma once
// Natural sizes of the art (the width and height written in each SVG under assets/art), for
// colliders and layout that must match the pictures. Read once per name; {0, 0} for art that is
// not there.
// Scene code should ask the art library instead (Sprite::DrawnSize, Services::art); this stays
// for the callers that still use it.
#include <string_view>

#include "platform/core/Math.h"

namespace tolm {

Vec2 ArtNaturalSize(std::string_view sprite);

}  // namespace tolm
