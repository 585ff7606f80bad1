#pragma once
// A message holder whose text is its child "txt"; "SetText" finds it and sets it.
#include <string>

#include "platform/core/Component.h"

namespace tolm {

class Text;

class CtrMessage : public Component {
 public:
  Text* txt = nullptr;

  void Awake() override;
  void SetText(const std::string& s);
};

}  // namespace tolm
