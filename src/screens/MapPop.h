#pragma once
// The map screen: the deepest depth reached in metres, and an arrow down a picture of the sea at
// that depth.
#include "platform/core/Component.h"

namespace tolm {

class Text;
class Transform;

class MapPop : public Component {
 public:
  Text* title_txt = nullptr;
  Text* susim_txt = nullptr;     // the depth text
  Transform* arrow_t = nullptr;  // moves down its parent: about -29 at step 1, -467 at step 232

  void OnEnable() override;  // title, depth and arrow from deep_level

  // The arrow's local height for a depth step.
  static float ArrowY(uint64_t deep_level);
};

}  // namespace tolm
