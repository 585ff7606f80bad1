#pragma once
// A name entry that starts empty every time it is shown.
#include "platform/core/Component.h"

namespace tolm {

class Text;

class NickName : public Component {
 public:
  Text* name = nullptr;  // found at creation when not set

  void Awake() override;
  void OnEnable() override;
};

}  // namespace tolm
