/*
 * Picks a sprite's drawn size: one non-zero axis makes the set size win, otherwise the art library
 * is asked.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"

namespace tolm {

Vec2 Sprite::DrawnSize() const {
  if (size.x != 0 || size.y != 0) return size;
  if (sprite.empty()) return {};
  const ArtLibrary* art = scene().services().art;
  if (!art) return {};
  return art->NaturalSize(sprite).value_or(Vec2{});
}

}  // namespace tolm
