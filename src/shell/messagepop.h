#pragma once
// A message box that hides itself 2 s after it is shown; "SetText" sets its text.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Text;

class messagepop : public Component {
 public:
  Text* txt = nullptr;  // found at creation when not set

  void Awake() override;
  void OnEnable() override;  // hides again 2 s later; a new showing starts the wait over
  void SetText(const std::string& s);

 private:
  Routine HideLater();
};

}  // namespace tolm
