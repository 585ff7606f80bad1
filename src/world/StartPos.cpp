/*
 * Start turns the screen's aspect ratio into a single shift of the local position.
 */
#include "world/StartPos.h"

#include "platform/core/Scene.h"

namespace tolm {

void StartPos::Start() {
  aTr = &transform();
  Vec2 screen = scene().input().screenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  // A 1280 x 960 screen gives (1280 - 640) / 2 = 320; one narrower than 2:3 gives a negative
  // value, which moves the object inward.
  float extra_w = (screen.x / screen.y * 960 - 640) / 2;
  float extra_h = (screen.y / screen.x * 640 - 960) / 2;
  aPos = aTr->localPosition;
  if (aLeft)
    aPos.x -= extra_w;
  else if (aRight)
    aPos.x += extra_w;
  else if (aTop)
    aPos.y += extra_h;
  else if (aBottom)
    aPos.y -= extra_h;
  aTr->localPosition = aPos;
}

}  // namespace tolm
