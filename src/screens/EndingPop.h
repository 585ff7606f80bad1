#pragma once
// The ending: the closing story after the boss, shown by the depth controller; it can be closed
// and shown again, and every showing plays the ending sound.
#include "platform/core/Component.h"

namespace tolm {

class Text;

class EndingPop : public Component {
 public:
  Text* conv_txt = nullptr;  // the story

  void Awake() override;     // answers "btn"
  void OnEnable() override;  // sound "end", the story in the display language

  // The close button: sound, hide. The game goes on.
  void btn();

  static const char* Story(bool korean);
};

}  // namespace tolm
