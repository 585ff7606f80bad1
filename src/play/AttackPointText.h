#pragma once
// A floating bonus text: rises 300 units per second and is gone after 0.8 s.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Text;

class AttackPointText : public Component {
 public:
  Text* aTxtMoneyPoint = nullptr;

  void Awake() override;   // finds its text, schedules its removal, answers "SetBonusPower"
  void Update() override;  // rises
  void SetBonusPower(const std::string& text);
};

}  // namespace tolm
