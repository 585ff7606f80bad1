#pragma once
// A confirmation popup's text holder: "SetText" sets its text.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Text;

class CtrCheckPop : public Component {
 public:
  Text* txt = nullptr;  // found at creation when not set

  void Awake() override;
  void SetText(const std::string& s);
};

}  // namespace tolm
