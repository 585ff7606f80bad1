#pragma once
// A text popup: "SetText" sets its text.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class GameObject;
class Text;

class CtrStreepSelectPop : public Component {
 public:
  Text* text = nullptr;  // found at creation when not set

  void Awake() override;
  void SetText(const std::string& s);
};

}  // namespace tolm
