#pragma once
// A gift popup with a backdrop: the backdrop shows and hides with it; "SetText" sets its text.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace tolm {

class Text;

class CtrGivePop : public Component {
 public:
  ObjectRef Back;
  Text* txt = nullptr;  // found at creation when not set

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;  // hides the backdrop if it still exists
  void SetText(const std::string& s);
};

}  // namespace tolm
