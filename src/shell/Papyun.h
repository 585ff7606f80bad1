#pragma once
// Removes its object 0.5 s after it starts (a short puff).
#include "platform/core/Component.h"

namespace tolm {

class Papyun : public Component {
 public:
  void Start() override;
};

}  // namespace tolm
