#pragma once
// A spoken-line popup: "SetText" sets its text; showing and hiding do nothing else.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class GameObject;
class Text;

class CtrVoicePop : public Component {
 public:
  GameObject* Back = nullptr;  // not used
  Text* txt = nullptr;         // found at creation when not set

  void Awake() override;
  void SetText(const std::string& s);
};

}  // namespace tolm
