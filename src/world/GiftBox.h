#pragma once
// A gift box dropped by a kill: pops up, settles and stays until tapped (the reward popup opens)
// or until Next or going up clears it.
#include "platform/core/Component.h"

namespace tolm {

class UIManager;

class GiftBox : public Component {
 public:
  UIManager* aUIManager = nullptr;
  Transform* t = nullptr;

  void Awake() override;  // finds the HUD manager; answers "touch"
  void Start() override;  // the pop-up, then it stays
  // Opens the gift-box reward popup and removes the box.
  void touch();

 private:
  Routine Settle();
};

}  // namespace tolm
